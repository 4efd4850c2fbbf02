#include "DesignSystem/surfaces/DSThemedSurface.h"

#include <QPainter>
#include <QWidget>

#include "DesignSystem/surfaces/DSGlass.h"
#include "DesignSystem/tokens/DSEnvironment.h"

namespace quendle {

bool NotchThemeModifier::glassOn(NotchTheme theme, bool glassAvailable, bool forceFallback, bool reduceTransparency)
{
    return theme == NotchTheme::glass && glassAvailable && !forceFallback && !reduceTransparency;
}

void NotchThemeModifier::apply(QWidget *root, NotchTheme theme, NotchGlass level)
{
    const bool on = glassOn(theme, DS::glassThemeAvailable(root), DSEnvironment::flag(root, DSEnvironment::forceFallback),
                            DSEnvironment::flag(root, DSEnvironment::reduceTransparency));
    DSEnvironment::set(root, DSEnvironment::notchGlass, on);
    DSEnvironment::set(root, DSEnvironment::glassLevel, QVariant::fromValue(int(level)));
}

void DSSurfaceFill::paint(QPainter &painter, const QPainterPath &shape, const QColor &color, const QWidget *widget)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(shape);
    // The glass layer needs the system material; without it the colour stands alone.
    if (DSEnvironment::flag(widget, DSEnvironment::notchGlass) && DS::glassThemeAvailable(widget)) {
        painter.setBrush(DS::Material::ultraThin);
        painter.drawPath(shape);
    }
    painter.restore();
}

void DSThemedSurface::paint(QPainter &painter, const QPainterPath &shape, const DSThemed &fill, const QWidget *widget)
{
    DSSurfaceFill::paint(painter, shape, DS::resolve(fill, widget), widget);
}

} // namespace quendle
