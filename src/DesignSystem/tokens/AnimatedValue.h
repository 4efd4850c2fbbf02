#pragma once

#include <QObject>
#include <optional>

#include "DesignSystem/tokens/Spring.h"

namespace quendle {

// A number that moves to its target along a spring on the shared animation clock.
// A change without an animation applies at once.
class AnimatedValue : public QObject {
    Q_OBJECT
public:
    explicit AnimatedValue(double initial = 0, QObject *parent = nullptr);
    ~AnimatedValue() override;

    double value() const { return m_value; }
    double target() const { return m_to; }
    bool isAnimating() const { return m_running; }

    // Moves to the target along the spring, or at once when there is none. A delay
    // (seconds on the shared clock) holds the value where it is until it has passed.
    void setTarget(double target, const std::optional<DS::Spring> &spring, double delay = 0);
    // Moves to the target at an even pace over `duration` seconds.
    void setTargetLinear(double target, double duration);
    void setImmediately(double value);

signals:
    void valueChanged(double value);

private:
    void step(double now);
    bool alreadyAt(double target);
    void start(double target, double duration, double delay = 0);
    void stop();

    double m_value;
    double m_from = 0;
    double m_to = 0;
    double m_start = 0;
    DS::Spring m_spring;
    double m_duration = 0;
    bool m_running = false;
    bool m_linear = false;
};

} // namespace quendle
