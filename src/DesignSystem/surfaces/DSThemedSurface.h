#pragma once

#include <QPainterPath>

#include "WembrelCore/notch/NotchTheme.h"
#include "DesignSystem/tokens/DSThemed.h"

class QPainter;
class QWidget;

namespace quendle {

// Decides once, at the root of a notch view tree, whether the notch is drawn as
// glass, and passes dsNotchGlass and dsGlassLevel down to every surface below.
namespace NotchThemeModifier {
bool glassOn(NotchTheme theme, bool glassAvailable, bool forceFallback, bool reduceTransparency);
void apply(QWidget *root, NotchTheme theme, NotchGlass level);
} // namespace NotchThemeModifier

// A shape filled with a colour, with the system glass over it on the glass notch
// (where the system has it).
namespace DSSurfaceFill {
void paint(QPainter &painter, const QPainterPath &shape, const QColor &color, const QWidget *widget);
}

// A themed colour's surface behind a view: its black, glass or glass-contrast
// variant by the surface mode.
namespace DSThemedSurface {
void paint(QPainter &painter, const QPainterPath &shape, const DSThemed &fill, const QWidget *widget);
}

} // namespace quendle
