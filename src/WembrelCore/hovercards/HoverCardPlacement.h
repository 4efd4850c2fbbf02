#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace quendle::HoverCardPlacement {

// Puts a hover card above or below its anchor, centred on an axis, inside a
// container with a margin. Layout coordinates: y grows downward.

// The smallest distance kept between the card and each edge of the container.
inline constexpr double inset = 8;
// The distance between the card and the anchor's top or bottom edge.
inline constexpr double gap = 6;

// The card's rectangle: the given size (never shrunk) at the chosen origin.
QRectF place(const QRectF &anchor, const QSizeF &size, const QRectF &container, std::optional<double> axisX,
             bool preferAbove);

} // namespace quendle::HoverCardPlacement
