#pragma once

#include <QRect>
#include <QRectF>

namespace quendle {

// The notch rules measure screens with y growing upward from the bottom-left of
// the primary screen; Qt grows y downward from its top-left. Rectangles cross
// between the two here and nowhere else.
namespace ScreenCoordinates {

// `primaryHeight` is the height of the primary screen in Qt's global coordinates.
QRectF toQt(const QRectF &specRect, double primaryHeight);
QRectF fromQt(const QRectF &qtRect, double primaryHeight);

} // namespace ScreenCoordinates
} // namespace quendle
