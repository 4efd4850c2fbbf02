#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <optional>

#include "DesignSystem/hovercards/HoverCardContent.h"
#include "WembrelCore/hovercards/HoverIntent.h"

class QWidget;

namespace quendle {

// The application's hover-card centre: which single card is visible (shownID) and
// its content, from the pointer entering and leaving anchors. It runs the show
// delay, the grace after leaving, the hand-over between anchors and the silence
// while a toast shows, with one pending wake-up at most. Views publish their bounds
// under a card's id while that card shows. One shared instance, made on first use.
class HoverCardCenter : public QObject {
    Q_OBJECT
public:
    explicit HoverCardCenter(QObject *parent = nullptr);
    static HoverCardCenter &shared();

    std::optional<QString> shownID() const { return m_shownID; }
    std::optional<HoverCardContent> content() const { return m_content; }
    // Previews and snapshots pin a card directly.
    void setShownID(const std::optional<QString> &id);

    // Asked on every entry; the app reads the user's hover-card switch here.
    std::function<bool()> isEnabled = [] { return true; };
    // Asked on every entry into a new anchor; the app reads the user's hover delay.
    std::function<double()> delaySeconds = [] { return 0.35; };

    // The pointer entered an anchor whose card would show this content.
    void enter(const QString &id, const HoverCardContent &content);
    // The pointer left an anchor; a late leave of a replaced anchor is ignored.
    void leave(const QString &id);
    // A toast is presented: no card until the pointer leaves its anchor.
    void toastShown();

    // A view standing for an anchor id. While one lives the id's content is kept;
    // when the last goes away its entry goes too (and the pointer counts as gone).
    void attachView(const QString &id, QWidget *view);

    // Views publish their bounds under a card's identifier while that card shows.
    void publishAnchor(const QString &id, QWidget *anchor);
    void withdrawAnchor(const QString &id, QWidget *anchor);
    // The anchor's bounds in global coordinates; none when nothing is published.
    std::optional<QRect> anchorRect(const QString &id) const;
    QWidget *anchor(const QString &id) const;

    const HoverIntent &intent() const { return m_intent; }
    std::optional<QString> inside() const { return m_inside; }
    // The contents kept per anchor id.
    int storedContents() const { return int(m_contents.size()); }
    bool hasStoredContent(const QString &id) const { return m_contents.contains(id); }

    // Seconds on a monotonic clock: the system uptime unless a test pins it.
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }
    // When the pending wake-up is due (seconds on the clock); none when none waits.
    std::optional<double> wakeDeadline() const { return m_wakeDeadline; }
    // What the wake-up does when it fires: tick the timing at the current time.
    void wake();

signals:
    void shownIDChanged();
    void contentChanged();
    void anchorsChanged();

private:
    void sync();
    void prune();
    void viewGone(const QString &id, QObject *view);

    std::optional<QString> m_shownID;
    std::optional<HoverCardContent> m_content;
    HoverIntent m_intent{0.35, 0.15};
    QHash<QString, HoverCardContent> m_contents;
    std::optional<QString> m_inside;
    QTimer m_wake;
    std::optional<double> m_wakeDeadline;
    std::function<double()> m_clock;
    QHash<QString, QList<QObject *>> m_views;
    QHash<QString, QPointer<QWidget>> m_anchors;
};

} // namespace quendle
