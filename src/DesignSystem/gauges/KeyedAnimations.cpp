#include "DesignSystem/gauges/KeyedAnimations.h"

#include <cmath>
#include <limits>

#include "DesignSystem/tokens/AnimationClock.h"

namespace quendle {

double TimingCurve::value(double t) const
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const auto bezier = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    const auto slope = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * a + 6 * u * s * (b - a) + 3 * s * s * (1 - b);
    };
    // Solve x(s) = t: Newton first, bisection when the slope is too flat.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double dx = bezier(x1, x2, s) - t;
        if (std::abs(dx) < 1e-7)
            return bezier(y1, y2, s);
        const double d = slope(x1, x2, s);
        if (std::abs(d) < 1e-6)
            break;
        s -= dx / d;
    }
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 60; ++i) {
        const double x = bezier(x1, x2, s);
        if (std::abs(x - t) < 1e-9)
            break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezier(y1, y2, s);
}

double KeyedAnimation::activeDuration() const
{
    if (repeatsForever)
        return std::numeric_limits<double>::infinity();
    return autoreverses ? 2 * duration : duration;
}

double KeyedAnimation::sample(double elapsed) const
{
    if (!valueAt)
        return 0;
    if (duration <= 0)
        return valueAt(0);
    double t = std::max(0.0, elapsed + timeOffset);
    const double cycle = autoreverses ? 2 * duration : duration;
    if (repeatsForever)
        t = std::fmod(t, cycle);
    else
        t = std::min(t, cycle);
    if (autoreverses && t > duration)
        t = 2 * duration - t;
    return valueAt(std::min(t, duration));
}

KeyedAnimation KeyedAnimation::basic(double from, double to, double duration, TimingCurve timing)
{
    KeyedAnimation a;
    a.duration = duration;
    a.valueAt = [=](double t) { return from + (to - from) * timing.value(duration > 0 ? t / duration : 1); };
    return a;
}

KeyedAnimation KeyedAnimation::keyframes(const QList<double> &values, const QList<double> &keyTimes,
                                         const QList<TimingCurve> &segmentTimings, double duration,
                                         TimingCurve timing)
{
    KeyedAnimation a;
    a.duration = duration;
    a.valueAt = [=](double t) {
        if (values.isEmpty())
            return 0.0;
        const double f = timing.value(duration > 0 ? t / duration : 1);
        const qsizetype n = std::min(values.size(), keyTimes.size());
        if (n < 2 || f <= keyTimes.first())
            return values.first();
        for (qsizetype i = 0; i + 1 < n; ++i) {
            if (f > keyTimes[i + 1])
                continue;
            const double span = keyTimes[i + 1] - keyTimes[i];
            const double local = span > 0 ? (f - keyTimes[i]) / span : 1;
            const TimingCurve curve = i < segmentTimings.size() ? segmentTimings[i] : TimingCurve::linear();
            return values[i] + (values[i + 1] - values[i]) * curve.value(local);
        }
        return values[n - 1];
    };
    return a;
}

KeyedAnimation KeyedAnimation::spring(double from, double to, const DS::Spring &spring)
{
    KeyedAnimation a;
    a.duration = spring.settlingDuration();
    a.valueAt = [=](double t) { return from + (to - from) * spring.progress(t); };
    return a;
}

KeyedAnimations::KeyedAnimations(QObject *parent) : QObject(parent) {}

KeyedAnimations::~KeyedAnimations()
{
    listen(false);
}

void KeyedAnimations::add(const QString &key, const KeyedAnimation &animation)
{
    m_running.insert(key, Running{animation, AnimationClock::shared().now()});
    listen(true);
    emit stepped();
}

void KeyedAnimations::remove(const QString &key)
{
    if (!m_running.remove(key))
        return;
    listen(!m_running.isEmpty());
    emit stepped();
}

void KeyedAnimations::removeAll()
{
    if (m_running.isEmpty())
        return;
    m_running.clear();
    listen(false);
    emit stepped();
}

QStringList KeyedAnimations::keys() const
{
    QStringList list = m_running.keys();
    list.sort();
    return list;
}

std::optional<double> KeyedAnimations::sample(const QString &key) const
{
    const auto it = m_running.constFind(key);
    if (it == m_running.constEnd())
        return std::nullopt;
    return it->animation.sample(AnimationClock::shared().now() - it->start);
}

void KeyedAnimations::step(double now)
{
    for (auto it = m_running.begin(); it != m_running.end();) {
        if (now - it->start >= it->animation.activeDuration())
            it = m_running.erase(it);
        else
            ++it;
    }
    listen(!m_running.isEmpty());
    emit stepped();
}

void KeyedAnimations::listen(bool on)
{
    if (on == m_listening)
        return;
    m_listening = on;
    AnimationClock &clock = AnimationClock::shared();
    if (on) {
        clock.retain();
        connect(&clock, &AnimationClock::tick, this, &KeyedAnimations::step);
    } else {
        disconnect(&clock, &AnimationClock::tick, this, &KeyedAnimations::step);
        clock.release();
    }
}

} // namespace quendle
