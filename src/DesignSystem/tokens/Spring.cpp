#include "DesignSystem/tokens/Spring.h"

#include <cmath>

namespace quendle::DS {

double Spring::progress(double seconds) const
{
    const double t = seconds * speed;
    if (t <= 0)
        return 0;
    if (response <= 0 || std::isinf(dampingFraction))
        return 1;
    const double w0 = 2 * M_PI / response;
    const double z = std::max(0.0, dampingFraction);
    if (z < 1) {
        const double wd = w0 * std::sqrt(1 - z * z);
        return 1 - std::exp(-z * w0 * t) * (std::cos(wd * t) + (z * w0 / wd) * std::sin(wd * t));
    }
    if (z == 1)
        return 1 - std::exp(-w0 * t) * (1 + w0 * t);
    const double r = std::sqrt(z * z - 1);
    const double r1 = -w0 * (z - r);
    const double r2 = -w0 * (z + r);
    // x(0) = 0, x'(0) = 0, settling to 1.
    const double c2 = r1 / (r2 - r1);
    const double c1 = -1 - c2;
    return 1 + c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
}

double Spring::settlingDuration() const
{
    if (response <= 0 || std::isinf(dampingFraction) || speed <= 0)
        return 0;
    // Walk back from a generous bound to the last moment outside the band.
    const double step = 1.0 / 240.0;
    const double limit = 10.0 * response / speed;
    double last = 0;
    for (double t = 0; t <= limit; t += step) {
        if (std::abs(1 - progress(t)) > 0.001)
            last = t + step;
    }
    return std::min(last, limit);
}

} // namespace quendle::DS
