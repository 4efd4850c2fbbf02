#include "WembrelCore/panel/PanelKeyboardFocus.h"

#include <algorithm>

namespace quendle {

namespace FocusRingShape {

Outline outline(const QRectF &bounds, double radius, double inset)
{
    Outline o;
    o.circular = 2 * radius >= std::min(bounds.width(), bounds.height()) - 1;
    o.rect = bounds.adjusted(inset, inset, -inset, -inset);
    o.cornerRadius = std::min(std::min(o.rect.width(), o.rect.height()) * 0.5, std::max(0.0, radius - inset));
    return o;
}

} // namespace FocusRingShape

} // namespace quendle
