#include "WembrelCore/panel/PanelRim.h"

#include <algorithm>
#include <cmath>

namespace quendle::PanelRim {

Style style(Style requested, bool glassAvailable, bool reduceTransparency)
{
    if (requested == Style::glass && !(glassAvailable && !reduceTransparency))
        return Style::simulated;
    return requested;
}

std::optional<Style> styleFromDebugValue(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    if (*value == u"glass")
        return Style::glass;
    if (*value == u"static" || *value == u"simulated")
        return Style::simulated;
    if (*value == u"off")
        return Style::off;
    return std::nullopt;
}

double startDistance(double height)
{
    return std::clamp(height / 2, 0.0, maxStart);
}

double startLocation(double height)
{
    if (!(height > 0))
        return 1;
    return 1 - startDistance(height) / height;
}

double width(double scale, bool increaseContrast)
{
    const double s = scale > 1 ? scale : 1;
    const double f = increaseContrast ? 1.5 : 1;
    return std::max(std::floor(f * s) / s, 1 / s);
}

double strength(bool increaseContrast)
{
    return increaseContrast ? 1.6 : 1;
}

} // namespace quendle::PanelRim
