#pragma once

#include <QPainterPath>
#include <QRectF>

namespace quendle {

// The silhouette of the notch and of the panel below it: a body hanging from the
// top edge, its top corners flaring outward (the shoulders), its bottom corners
// rounded. rimOnly gives the open outline of sides and bottom, for stroking a rim.
struct NotchShape {
    double shoulder = 0;
    double bottomRadius = 0;
    bool rimOnly = false;

    // The shoulder and radius actually used in a rectangle.
    double effectiveShoulder(const QRectF &rect) const;
    double effectiveRadius(const QRectF &rect) const;
    QPainterPath path(const QRectF &rect) const;
    // Linear interpolation of the animatable pair; rimOnly is taken from `to` at once.
    static NotchShape interpolated(const NotchShape &from, const NotchShape &to, double t);

    friend bool operator==(const NotchShape &, const NotchShape &) = default;
};

} // namespace quendle
