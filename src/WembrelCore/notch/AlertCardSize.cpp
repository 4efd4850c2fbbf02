#include "WembrelCore/notch/AlertCardSize.h"

namespace quendle {

QString title(AlertCardSize size)
{
    return size == AlertCardSize::compact ? QStringLiteral("Compact") : QStringLiteral("Regular");
}

AlertCardSize effective(AlertCardSize chosen, int secondaryCount)
{
    return secondaryCount > 0 ? AlertCardSize::regular : chosen;
}

AlertCardMetrics AlertCardMetrics::forSize(AlertCardSize size)
{
    if (size == AlertCardSize::compact)
        return {400, 32, 32, false, 32};
    return {560, 88, 44, true, 32};
}

} // namespace quendle
