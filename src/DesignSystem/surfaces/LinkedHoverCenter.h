#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "WembrelCore/notch/HoverCoordinator.h"

class QGraphicsOpacityEffect;

namespace quendle {

class AnimatedValue;

// One element's current reaction to linked hover; it tells its view only when the
// reaction really changes.
class HoverToken : public QObject {
    Q_OBJECT
public:
    HoverReaction reaction() const { return m_reaction; }
    void setReaction(HoverReaction reaction);

signals:
    void reactionChanged(HoverReaction reaction);

private:
    HoverReaction m_reaction = HoverReaction::none;
};

// The application side of linked hover for one window: owns the coordinator, its
// clock and its single wake-up timer, the elements' spoken labels and one token per
// element key.
class LinkedHoverCenter : public QObject {
    Q_OBJECT
public:
    LinkedHoverCenter(QSet<QString> dimGroups, std::function<double()> clock, bool schedulesTimer,
                      QObject *parent = nullptr);

    HoverToken *token(const QString &key);
    void registerElement(const HoverElement &element, const std::optional<QString> &label);
    void unregisterElement(const QString &key);
    void enter(const QString &key);
    void leave(const QString &key);
    void focus(const QString &key);
    void blur(const QString &key);
    void tick();

    // What the centre calls to speak (an accessibility announcement by default).
    std::function<void(const QString &)> announce;

    const HoverCoordinator &core() const { return m_core; }
    // The pending wake-up in milliseconds; none when no timer runs.
    std::optional<int> timerInterval() const;

    // The system uptime in seconds, the clock of the notch windows' centres.
    static double uptime();

private:
    void refresh();

    HoverCoordinator m_core;
    QHash<QString, HoverToken *> m_tokens;
    QHash<QString, QString> m_labels;
    std::function<double()> m_clock;
    bool m_schedulesTimer;
    QTimer m_timer;
};

// Marks a view as a linked-hover element of the centre set above it (dsLinkedHover):
// it feeds pointer and focus into the centre and draws the element's reaction
// (linked fill and stroke, brighter when cross-linked, faded when dimmed). Without
// a centre it is plain content.
class LinkedHoverHost : public QWidget {
    Q_OBJECT
public:
    LinkedHoverHost(QWidget *content, const HoverElement &element, const std::optional<QString> &label, double radius,
                    QWidget *parent = nullptr);
    LinkedHoverHost(QWidget *content, const QString &key, const QSet<QString> &entities, const QString &links,
                    const std::optional<QString> &group, const std::optional<QString> &label, double radius,
                    QWidget *parent = nullptr);
    ~LinkedHoverHost() override;

    HoverReaction reaction() const;
    // The look now: linked fill opacity (0...0.5), brightness lift, opacity.
    double linkedAmount() const;
    double brightness() const;
    double opacity() const;
    LinkedHoverCenter *center() const { return m_center; }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    bool event(QEvent *) override;

private:
    void attach();
    void detach();
    void react(HoverReaction reaction, bool animate);

    class Overlay;
    HoverElement m_element;
    std::optional<QString> m_label;
    double m_radius;
    QPointer<LinkedHoverCenter> m_center;
    QPointer<HoverToken> m_token;
    AnimatedValue *m_linked;
    AnimatedValue *m_cross;
    AnimatedValue *m_dimmed;
    Overlay *m_overlay;
    QGraphicsOpacityEffect *m_fade = nullptr;
    QWidget *m_ring = nullptr;
};

} // namespace quendle
