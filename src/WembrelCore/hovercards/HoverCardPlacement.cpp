#include "WembrelCore/hovercards/HoverCardPlacement.h"

#include <algorithm>

namespace quendle::HoverCardPlacement {

QRectF place(const QRectF &anchor, const QSizeF &size, const QRectF &container, std::optional<double> axisX,
             bool preferAbove)
{
    const double below = anchor.bottom() + gap;
    const double above = anchor.top() - gap - size.height();
    const bool belowFits = below + size.height() <= container.bottom() - inset;
    const bool aboveFits = above >= container.top() + inset;

    double y;
    if (preferAbove && aboveFits)
        y = above;
    else if (belowFits)
        y = below;
    else if (aboveFits)
        y = above;
    else
        // Neither side fits: keep inside the container, the top edge winning for a
        // card taller than the container.
        y = std::max(std::min(below, container.bottom() - inset - size.height()), container.top() + inset);

    const double axis = axisX.value_or(anchor.center().x());
    const double left = container.left() + inset;
    const double right = std::max(container.right() - inset - size.width(), left);
    const double x = std::min(std::max(axis - size.width() / 2, left), right);
    return {QPointF(x, y), size};
}

} // namespace quendle::HoverCardPlacement
