#include "DesignSystem/surfaces/NotchShape.h"

#include <algorithm>

namespace quendle {

double NotchShape::effectiveShoulder(const QRectF &rect) const
{
    return std::max(0.0, std::min({shoulder, rect.width() * 0.25, rect.height() * 0.5}));
}

double NotchShape::effectiveRadius(const QRectF &rect) const
{
    const double s = effectiveShoulder(rect);
    return std::max(0.0, std::min({bottomRadius, rect.height() - s, (rect.width() - 2 * s) * 0.5}));
}

QPainterPath NotchShape::path(const QRectF &rect) const
{
    const double s = effectiveShoulder(rect);
    const double r = effectiveRadius(rect);
    const double x0 = rect.left(), y0 = rect.top(), x1 = rect.right(), y1 = rect.bottom();
    QPainterPath p;
    if (rimOnly) {
        p.moveTo(x0 + s, y0 + s);
    } else {
        p.moveTo(x0, y0);
        p.quadTo(x0 + s, y0, x0 + s, y0 + s);
    }
    p.lineTo(x0 + s, y1 - r);
    p.quadTo(x0 + s, y1, x0 + s + r, y1);
    p.lineTo(x1 - s - r, y1);
    p.quadTo(x1 - s, y1, x1 - s, y1 - r);
    p.lineTo(x1 - s, y0 + s);
    if (!rimOnly) {
        p.quadTo(x1 - s, y0, x1, y0);
        p.closeSubpath();
    }
    return p;
}

NotchShape NotchShape::interpolated(const NotchShape &from, const NotchShape &to, double t)
{
    return {from.shoulder + (to.shoulder - from.shoulder) * t,
            from.bottomRadius + (to.bottomRadius - from.bottomRadius) * t, to.rimOnly};
}

} // namespace quendle
