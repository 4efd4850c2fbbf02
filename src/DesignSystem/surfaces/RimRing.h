#pragma once

#include <QGradientStops>
#include <QPainterPath>
#include <QRectF>
#include <optional>

#include "WembrelCore/panel/PanelRim.h"

class QPainter;
class QWidget;

namespace quendle {

// A band `width` wide just inside the whole notch outline.
struct RimRing {
    double shoulder = 0;
    double bottomRadius = 0;
    double width = 0;

    QPainterPath path(const QRectF &rect) const;
};

// The light rim along the opened panel: which style applies, how strong and wide
// it is, and how it fades up the sides.
namespace PanelRimView {
// The requested style made real: none requested is simulated; glass falls back to
// simulated where glass cannot or should not be used.
PanelRim::Style effectiveStyle(std::optional<PanelRim::Style> requested, bool glassAvailable, bool forceFallback,
                               bool reduceTransparency);
PanelRim::Style effectiveStyle(const QWidget *widget);
// The vertical fade of the rim: clear over the top, 0.45 where the corners begin, full at the bottom.
QGradientStops fadeStops(double height, double bottomRadius);
// The centres of the two corner glints.
QPair<QPointF, QPointF> glintCentres(double width, double height, double shoulder, double bottomRadius);
// Draws the rim of a panel of `size` in the given style (nothing for `off`).
void paint(QPainter &painter, const QSizeF &size, double shoulder, double bottomRadius, PanelRim::Style style,
           double scale, bool increaseContrast);
} // namespace PanelRimView

} // namespace quendle
