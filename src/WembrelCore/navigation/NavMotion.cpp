#include "WembrelCore/navigation/NavMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quendle::NavMotion {

namespace {

constexpr double maxTime = 1.5;

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double smoothstep(double x)
{
    const double t = clamp01(x);
    return t * t * (3 - 2 * t);
}

double fade(double s, const Window &w) { return smoothstep((s - w.lo) / (w.hi - w.lo)); }

} // namespace

const Window &drillHandOff()
{
    static const Window window = [] {
        const double centre = time(0.5) * containerDuration;
        return Window{centre - handOffHalf, centre + handOffHalf};
    }();
    return window;
}

const Window &fillOut()
{
    static const Window window{drillHandOff().hi, drillHandOff().hi + 0.12};
    return window;
}

double progress(double atTime)
{
    if (atTime <= 0)
        return 0;
    const double omega = 2 * std::numbers::pi * atTime;
    return 1 - std::exp(-omega) * (1 + omega);
}

double time(double atProgress)
{
    if (!(atProgress > 0))
        return 0;
    if (atProgress >= progress(maxTime))
        return maxTime;
    double lo = 0;
    double hi = maxTime;
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2;
        if (atProgress > progress(mid))
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

double duration(NavPattern pattern)
{
    return pattern == NavPattern::sibling ? siblingDuration : containerDuration;
}

double seconds(double p, NavPattern pattern) { return time(p) * duration(pattern); }

Window handOffWindow(NavPattern pattern)
{
    return pattern == NavPattern::sibling ? siblingHandOff : drillHandOff();
}

double handOff(NavPattern pattern, double p, bool reduceMotion, double shift)
{
    if (reduceMotion)
        return clamp01(p);
    return fade(shift + seconds(p, pattern), handOffWindow(pattern));
}

double arrival(double p, NavPattern pattern)
{
    const double s = seconds(p, pattern);
    const double x = clamp01((s - handOffWindow(pattern).lo) / arrivalTime);
    return 1 - std::pow(1 - x, 3);
}

NavLook look(NavPattern pattern, NavRole role, double progressValue, bool reduceMotion, int direction,
             std::optional<NavRole> revealing)
{
    const double p = clamp01(progressValue);
    const bool inner = role == NavRole::inner;
    if (reduceMotion)
        return NavLook{inner ? p : 1 - p, 0, 0, 1};

    const double lead = pattern == NavPattern::sibling ? siblingRevealLead : revealLead;
    double shift = 0;
    if (revealing && *revealing == role)
        shift = inner ? lead : -lead;
    const double k = handOff(pattern, p, false, shift);
    const double m = direction == 0 ? 1 : direction;
    const bool axis = pattern != NavPattern::container;

    NavLook out;
    if (inner) {
        out.opacity = k;
        const double rest = 1 - arrival(p, pattern);
        if (axis)
            out.offsetX = m * axisOffset * rest;
        else
            out.offsetY = contentRise * rest;
    } else {
        out.opacity = 1 - k;
        if (axis)
            out.offsetX = -m * axisDrift * p;
    }
    return out;
}

double fillOpacity(double p, bool destinationCard, bool page)
{
    const double f = smoothstep(p / fillIn);
    if (page)
        return f * (1 - fade(seconds(p, NavPattern::container), drillHandOff()));
    if (destinationCard)
        return f;
    return f * (1 - fade(seconds(clamp01(p), NavPattern::container), fillOut()));
}

double lerp(double a, double b, double t) { return a + (b - a) * clamp01(t); }

QRectF containerRect(const QRectF &from, const QRectF &to, double p)
{
    return QRectF(lerp(from.x(), to.x(), p), lerp(from.y(), to.y(), p), lerp(from.width(), to.width(), p),
                  lerp(from.height(), to.height(), p));
}

HeroFrame hero(const QRectF &from, const QRectF &to, double scale0, const QPointF &anchor, double p)
{
    const double t = clamp01(p);
    const double u = (from.x() + from.width() * anchor.x()) - (to.x() + to.width() * anchor.x());
    const double v = (from.y() + from.height() * anchor.y()) - (to.y() + to.height() * anchor.y());
    return HeroFrame{scale0 + (1 - scale0) * t, QPointF(u * (1 - t), v * (1 - t))};
}

} // namespace quendle::NavMotion
