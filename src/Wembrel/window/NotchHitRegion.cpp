#include "Wembrel/window/NotchHitRegion.h"

#include "WembrelCore/notch/RectEdges.h"

#include <algorithm>
#include <cmath>

namespace quendle::NotchHitRegion {

using namespace RectEdges;

namespace {
constexpr double topSlack = 2;

QRectF withTop(const QRectF &r, double top) { return QRectF(r.x(), r.y(), r.width(), top - minY(r)); }
} // namespace

QList<QRectF> rects(NotchPresentation presentation, const NotchMetrics &m, const NotchLayoutConfig &c)
{
    if (presentation != NotchPresentation::expanded)
        return {NotchGeometry::hitRect(presentation, m, c)};
    const QRectF p = NotchGeometry::panelRect(m, c);
    const QRectF d = NotchGeometry::dockRect(m, c);
    QList<QRectF> result;
    if (c.overflowOpen) {
        const QRectF o = NotchGeometry::overflowRect(m, c);
        const double w = std::min(d.width(), o.width());
        result.append(o);
        result.append(QRectF(m.centerX - w / 2, maxY(o), w, minY(d) - maxY(o)));
    }
    result.append(withTop(p, m.screenTop - m.topInset + topSlack));
    result.append(QRectF(minX(d), maxY(d), d.width(), minY(p) - maxY(d)));
    result.append(d);
    // Empty pieces (a hidden dock) take nothing.
    result.erase(std::remove_if(result.begin(), result.end(),
                                [](const QRectF &r) { return r.width() <= 0 || r.height() <= 0; }),
                 result.end());
    return result;
}

QRectF alertRect(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    const QRectF card = NotchGeometry::alertRect(m, c);
    return QRectF(card.x(), card.y(), card.width(), card.height() + topSlack);
}

QRectF toWindow(const QRectF &rect, const QRectF &windowFrame)
{
    return QRectF(rect.x() - minX(windowFrame), maxY(windowFrame) - maxY(rect), rect.width(), rect.height());
}

QPointF toWindow(const QPointF &point, const QRectF &windowFrame)
{
    return QPointF(point.x() - minX(windowFrame), maxY(windowFrame) - point.y());
}

QRegion region(const QList<QRectF> &rects, const QRectF &windowFrame)
{
    QRegion result;
    for (const QRectF &r : rects) {
        const QRectF local = toWindow(r, windowFrame);
        const QRect whole(QPoint(int(std::floor(local.left())), int(std::floor(local.top()))),
                          QPoint(int(std::ceil(local.right())) - 1, int(std::ceil(local.bottom())) - 1));
        if (whole.isValid())
            result += whole;
    }
    return result;
}

} // namespace quendle::NotchHitRegion
