#pragma once

#include "WembrelCore/notch/NotchGeometry.h"

#include <QList>
#include <QRectF>
#include <QRegion>

namespace quendle {

// The pointer-taking part of the notch as rectangles, so the window system can
// be given an input shape: their union is exactly where the pointer counts as
// on the notch. Rectangles in the notch rules' coordinates (y up).
namespace NotchHitRegion {

// Where NotchGeometry::contains holds for the presentation.
QList<QRectF> rects(NotchPresentation presentation, const NotchMetrics &metrics, const NotchLayoutConfig &config);
// The card under a closed notch, 2 points taller at the top so the screen edge hits.
QRectF alertRect(const NotchMetrics &metrics, const NotchLayoutConfig &config);

// A rectangle in the rules' coordinates placed in a window whose frame (in the
// same coordinates) is given: x from the window's left, y down from its top.
QRectF toWindow(const QRectF &rect, const QRectF &windowFrame);
QPointF toWindow(const QPointF &point, const QRectF &windowFrame);
// Whole pixels covering the rectangles.
QRegion region(const QList<QRectF> &rects, const QRectF &windowFrame);

} // namespace NotchHitRegion
} // namespace quendle
