#pragma once

#include <QPointF>
#include <QRectF>

namespace quendle {

// A 2-D affine transform (x' = a·x + c·y + tx, y' = b·x + d·y + ty) for the
// core rules; the view layer turns it into its own transform type.
struct AffineTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    QPointF map(const QPointF &p) const { return {a * p.x() + c * p.y() + tx, b * p.x() + d * p.y() + ty}; }

    friend bool operator==(const AffineTransform &, const AffineTransform &) = default;
};

} // namespace quendle
