#pragma once

#include <QColor>
#include <QGradientStops>
#include <QLinearGradient>
#include <QRectF>

#include "WembrelCore/notch/NotchTheme.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle::DS::Panel {

inline constexpr QColor fillTop = detail::black();
inline constexpr QColor fillBottom = detail::rgba(0x0E0E10);
inline constexpr double fillLiftFrom = 0.34;

// Black down to 34 % of the height, then lifting to fillBottom at the bottom edge.
QGradientStops fillGradientStops();
// The same gradient running from the top to the bottom of a rectangle.
QLinearGradient fillGradient(const QRectF &rect);

namespace Rim {
inline constexpr QColor light = detail::white();
inline constexpr double edge = 0.18;
inline constexpr double corner = 0.24;
inline constexpr double cornerReach = 64;
inline constexpr double inner = 0.04;
inline constexpr double innerWidth = 3;
inline constexpr double sideShare = 0.45;
inline constexpr double glassWidth = 1.5;
} // namespace Rim

namespace Glass {
inline constexpr double under = 0.28;
inline constexpr double underContrast = 0.5;
inline constexpr double underClear = 0.55;
inline constexpr double underClearContrast = 0.7;
// The dark layer's opacity under the glass panel for a glass variant.
inline constexpr double floor(NotchGlass glass, bool increaseContrast)
{
    if (glass == NotchGlass::clear)
        return increaseContrast ? underClearContrast : underClear;
    return increaseContrast ? underContrast : under;
}
} // namespace Glass

} // namespace quendle::DS::Panel
