#include "DesignSystem/tokens/AnimatedValue.h"

#include <algorithm>

#include "DesignSystem/tokens/AnimationClock.h"

namespace quendle {

AnimatedValue::AnimatedValue(double initial, QObject *parent)
    : QObject(parent), m_value(initial), m_to(initial)
{
}

AnimatedValue::~AnimatedValue()
{
    stop();
}

// Heading there already, or resting on it: nothing to start.
bool AnimatedValue::alreadyAt(double target)
{
    if (target == m_to && m_running)
        return true;
    if (target == m_value && !m_running) {
        m_to = target;
        return true;
    }
    return false;
}

void AnimatedValue::setTarget(double target, const std::optional<DS::Spring> &spring, double delay)
{
    if ((!spring || spring->settlingDuration() <= 0) && delay <= 0) {
        setImmediately(target);
        return;
    }
    if (alreadyAt(target))
        return;
    if (!spring || spring->settlingDuration() <= 0) {
        // Only the delay: a step to the target once it has passed.
        m_linear = true;
        start(target, 1e-9, delay);
        return;
    }
    m_spring = *spring;
    m_linear = false;
    start(target, spring->settlingDuration(), delay);
}

void AnimatedValue::setTargetLinear(double target, double duration)
{
    if (duration <= 0) {
        setImmediately(target);
        return;
    }
    if (alreadyAt(target))
        return;
    m_linear = true;
    start(target, duration);
}

void AnimatedValue::start(double target, double duration, double delay)
{
    AnimationClock &clock = AnimationClock::shared();
    m_from = m_value;
    m_to = target;
    m_duration = duration;
    m_start = clock.now() + std::max(0.0, delay);
    if (!m_running) {
        m_running = true;
        clock.retain();
        connect(&clock, &AnimationClock::tick, this, &AnimatedValue::step);
    }
}

void AnimatedValue::setImmediately(double value)
{
    stop();
    m_to = value;
    if (m_value != value) {
        m_value = value;
        emit valueChanged(m_value);
    }
}

void AnimatedValue::step(double now)
{
    const double t = now - m_start;
    if (t < 0)
        return;
    if (t >= m_duration) {
        const double end = m_to;
        stop();
        m_value = end;
        emit valueChanged(m_value);
        return;
    }
    const double progress = m_linear ? t / m_duration : m_spring.progress(t);
    m_value = m_from + (m_to - m_from) * progress;
    emit valueChanged(m_value);
}

void AnimatedValue::stop()
{
    if (!m_running)
        return;
    m_running = false;
    AnimationClock &clock = AnimationClock::shared();
    disconnect(&clock, &AnimationClock::tick, this, &AnimatedValue::step);
    clock.release();
}

} // namespace quendle
