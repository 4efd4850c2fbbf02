#pragma once

#include <QRectF>

namespace quendle {

// The focus ring's outline: a rounded rectangle inset from the item's edge, with
// circular corners once the radius reaches half the shorter side.
namespace FocusRingShape {

struct Outline {
    QRectF rect;
    double cornerRadius = 0;
    bool circular = false;
    friend bool operator==(const Outline &, const Outline &) = default;
};

Outline outline(const QRectF &bounds, double radius, double inset);

// Width of the ring's line; the stroke stays inside the item's edge.
inline constexpr double lineWidth = 3;

} // namespace FocusRingShape

} // namespace quendle
