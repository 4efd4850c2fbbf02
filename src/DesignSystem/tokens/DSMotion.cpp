#include "DesignSystem/tokens/DSMotion.h"

#include <cmath>
#include <limits>

namespace quendle::DS::Motion {

double debugSpeed = 1.0;

double dampingFraction(double bounce)
{
    if (bounce <= -1)
        return std::numeric_limits<double>::infinity();
    if (bounce < 0)
        return 1.0 / (1.0 + bounce);
    if (bounce == 0)
        return 1.0;
    return 1.0 - std::min(1.0, bounce);
}

Spring spring(double duration, double bounce, double speed)
{
    return Spring{duration, dampingFraction(bounce), 0, speed};
}

Spring animation(MotionPreset preset, bool reduceMotion, double speed)
{
    const MotionSpec s = spec(preset, reduceMotion);
    return spring(s.duration, s.bounce, speed);
}

Spring current(MotionPreset preset, bool reduceMotion)
{
    return animation(preset, reduceMotion, debugSpeed);
}

bool Live::animates(std::optional<double> from, double to, double threshold, bool entered)
{
    if (!from || *from == to)
        return false;
    if (!entered)
        return true;
    return std::abs(to - *from) >= threshold - 0.000000001;
}

} // namespace quendle::DS::Motion
