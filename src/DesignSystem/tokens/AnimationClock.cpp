#include "DesignSystem/tokens/AnimationClock.h"

namespace quendle {

AnimationClock &AnimationClock::shared()
{
    static AnimationClock *clock = new AnimationClock;
    return *clock;
}

AnimationClock::AnimationClock()
{
    m_elapsed.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] { emit tick(now()); });
}

double AnimationClock::now() const
{
    return m_manual ? m_manualNow : double(m_elapsed.nsecsElapsed()) / 1e9;
}

void AnimationClock::setManual(bool manual)
{
    if (manual == m_manual)
        return;
    m_manualNow = now();
    m_manual = manual;
    if (m_manual)
        m_timer.stop();
    else if (m_listeners > 0)
        m_timer.start();
}

void AnimationClock::advance(double seconds)
{
    if (!m_manual)
        return;
    m_manualNow += seconds;
    emit tick(m_manualNow);
}

void AnimationClock::retain()
{
    if (++m_listeners == 1 && !m_manual)
        m_timer.start();
}

void AnimationClock::release()
{
    if (m_listeners > 0 && --m_listeners == 0)
        m_timer.stop();
}

} // namespace quendle
