#include "WembrelCore/events/AlertCountdown.h"

#include <algorithm>

namespace quendle {

double AlertCountdown::fraction(const QDateTime &at) const
{
    if (!(duration > 0))
        return 0;
    double f = 1;
    if (pausedLeft)
        f = *pausedLeft / duration;
    else if (deadline)
        f = double(at.msecsTo(*deadline)) / 1000.0 / duration;
    if (!(f > 0))
        return 0;
    return std::min(f, 1.0);
}

} // namespace quendle
