#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

class QWidget;

namespace quendle {

// The application's hover-card centre: which card shows (shownID) and the anchors
// that views publish for it. One instance, made on first use.
class HoverCardCenter : public QObject {
    Q_OBJECT
public:
    static HoverCardCenter &shared();

    std::optional<QString> shownID() const { return m_shownID; }
    void setShownID(const std::optional<QString> &id);

    // Views publish their bounds under a card's identifier while that card shows.
    void publishAnchor(const QString &id, QWidget *anchor);
    void withdrawAnchor(const QString &id, QWidget *anchor);
    // The anchor's bounds in global coordinates; none when nothing is published.
    std::optional<QRect> anchorRect(const QString &id) const;
    QWidget *anchor(const QString &id) const;

signals:
    void shownIDChanged();
    void anchorsChanged();

private:
    HoverCardCenter() = default;

    std::optional<QString> m_shownID;
    QHash<QString, QPointer<QWidget>> m_anchors;
};

} // namespace quendle
