#pragma once

#include <QPointF>
#include <QRectF>

#include <algorithm>

namespace quendle::RectEdges {

// Edge names for rectangles measured with y growing upward (screen points,
// origin at the bottom left). QRectF's top()/bottom() assume y grows downward,
// so the notch rules read the raw numbers through these instead.
inline double minX(const QRectF &r) { return r.x(); }
inline double maxX(const QRectF &r) { return r.x() + r.width(); }
inline double minY(const QRectF &r) { return r.y(); }
inline double maxY(const QRectF &r) { return r.y() + r.height(); }
inline double midX(const QRectF &r) { return r.x() + r.width() / 2; }
inline double midY(const QRectF &r) { return r.y() + r.height() / 2; }

// Half-open test: minX <= x < maxX and minY <= y < maxY.
inline bool holds(const QRectF &r, const QPointF &p)
{
    return p.x() >= minX(r) && p.x() < maxX(r) && p.y() >= minY(r) && p.y() < maxY(r);
}

// Bounding rectangle of both, including empty ones (QRectF::united skips them).
inline QRectF bounding(const QRectF &a, const QRectF &b)
{
    const double x0 = std::min(minX(a), minX(b));
    const double y0 = std::min(minY(a), minY(b));
    const double x1 = std::max(maxX(a), maxX(b));
    const double y1 = std::max(maxY(a), maxY(b));
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

} // namespace quendle::RectEdges
