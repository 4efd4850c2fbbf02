#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quendle {

// Press and hold for a second; moving too far or letting go early cancels.
struct HoldToAllowState {
    static constexpr double duration = 1;
    static constexpr double maxTravel = 16;

    bool holding = false;
    double start = 0;
    QPointF origin;

    void press(double at, QPointF point);
    // False when the pointer went too far: the hold is cancelled.
    bool move(QPointF point);
    // True exactly once, when the hold has lasted the whole second.
    bool tick(double at);
    void release() { holding = false; }
    // How much of the control is filled; reduced motion fills at once.
    double fill(double at, bool reduceMotion) const;
};

// The allow control of a risky request: no click and no shortcut allows it.
class HoldToAllow : public QWidget {
    Q_OBJECT
public:
    static constexpr double controlHeight = 28;
    static constexpr double inset = 12;
    inline static const QString text = QStringLiteral("Hold to allow");
    inline static const QString allowAction = QStringLiteral("Allow");
    inline static const QString help = QStringLiteral("A risky command: press and hold for a second to allow it");

    explicit HoldToAllow(std::function<void()> action, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    const HoldToAllowState &state() const { return m_state; }
    void setReduceMotion(bool on) { m_reduceMotion = on; }
    // The accessibility action "Allow": runs at once, without a hold.
    void accessibleAllow();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double now() const;
    void tick();

    std::function<void()> m_action;
    HoldToAllowState m_state;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_reduceMotion = false;
};

} // namespace quendle
