#include "WembrelCore/notch/NotchGeometry.h"

#include "WembrelCore/notch/RectEdges.h"

#include <algorithm>
#include <cmath>

namespace quendle::NotchGeometry {

using namespace RectEdges;

namespace {

constexpr double dockHeight = 44;
constexpr double dockGap = 12;
constexpr double overflowHeight = 44;
constexpr double overflowGap = 8;
constexpr double topSlack = 2;

double shapeTop(const NotchMetrics &m) { return m.screenTop - m.topInset; }

double earsWidth(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    return m.notchSize.width() + 2 * c.earWidth + c.earExtraRight;
}

// Raises the top edge to the given y, keeping the bottom edge and the width.
QRectF withTop(const QRectF &r, double top) { return QRectF(r.x(), r.y(), r.width(), top - minY(r)); }

QRectF expandedArea(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    return bounding(panelRect(m, c), dockRect(m, c));
}

} // namespace

double evenWidth(double x)
{
    double whole = std::ceil(x);
    if (std::fmod(whole, 2.0) != 0)
        whole += 1;
    return whole;
}

NotchMetrics metrics(const QRectF &screenFrame, const std::optional<QRectF> &auxLeft,
                     const std::optional<QRectF> &auxRight, double safeAreaTop, const NotchLayoutConfig &config)
{
    NotchMetrics m;
    m.screenTop = maxY(screenFrame);
    if (auxLeft && auxRight && safeAreaTop > 0 && minX(*auxRight) > maxX(*auxLeft)) {
        const double width = minX(*auxRight) - maxX(*auxLeft);
        m.notchSize = QSizeF(width, safeAreaTop);
        m.centerX = maxX(*auxLeft) + width / 2;
        m.topInset = 0;
        m.hasNotch = true;
    } else {
        m.notchSize = config.islandSize;
        m.centerX = midX(screenFrame);
        m.topInset = config.islandTopInset;
        m.hasNotch = false;
    }
    return m;
}

NotchMetrics metrics(const NotchScreen &screen, const NotchLayoutConfig &config)
{
    return metrics(screen.frame, screen.auxLeft, screen.auxRight, screen.safeAreaTop, config);
}

QRectF notchRect(const NotchMetrics &m)
{
    const double w = m.notchSize.width();
    const double h = m.notchSize.height();
    return QRectF(m.centerX - w / 2, shapeTop(m) - h, w, h);
}

QRectF earsRect(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    const QRectF n = notchRect(m);
    if (c.earsHidden)
        return n;
    return QRectF(m.centerX - m.notchSize.width() / 2 - c.earWidth, n.y(), earsWidth(m, c), n.height());
}

QRectF panelRect(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    const double w = evenWidth(std::max(c.panelSize.width(), 2 * c.earWidth + m.notchSize.width()));
    const double h = std::min(c.maxPanelHeight, std::max(m.notchSize.height(), c.panelSize.height()));
    return QRectF(m.centerX - w / 2, shapeTop(m) - h, w, h);
}

QRectF dockRect(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    const QRectF p = panelRect(m, c);
    if (c.dockHidden)
        return QRectF(m.centerX, minY(p), 0, 0);
    const double w = evenWidth(c.dockWidth);
    return QRectF(m.centerX - w / 2, minY(p) - dockGap - dockHeight, w, dockHeight);
}

QRectF overflowRect(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    const QRectF d = dockRect(m, c);
    const double w = evenWidth(c.overflowWidth);
    return QRectF(m.centerX - w / 2, minY(d) - overflowGap - overflowHeight, w, overflowHeight);
}

QRectF alertRect(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    const double w = evenWidth(std::max(c.alertSize.width(), 2 * c.earWidth + m.notchSize.width()));
    const double h = c.alertSize.height();
    return QRectF(m.centerX - w / 2, shapeTop(m) - h, w, h);
}

QRectF hoverRect(const NotchMetrics &m, const NotchLayoutConfig &)
{
    const QRectF n = notchRect(m);
    return bounding(n.adjusted(-10, 0, 10, 0), n.translated(0, -6));
}

QSizeF contentSize(NotchPresentation presentation, const NotchMetrics &m, const NotchLayoutConfig &c)
{
    switch (presentation) {
    case NotchPresentation::closed:
        return m.notchSize;
    case NotchPresentation::ears:
        return c.earsHidden ? m.notchSize : QSizeF(earsWidth(m, c), m.notchSize.height());
    case NotchPresentation::expanded:
        return panelRect(m, c).size();
    }
    return m.notchSize;
}

QRectF panelFrame(const NotchMetrics &m, const NotchLayoutConfig &c)
{
    // The window is as large as the open panel can get, whatever shows now,
    // so presenting never resizes it.
    const double inner = evenWidth(std::max(m.notchSize.width() + 256, 708.0));
    const double width = inner + 2 * c.shadowPadding;
    const double height = m.topInset + c.maxPanelHeight + dockGap + dockHeight + overflowGap + overflowHeight
        + c.shadowPadding;
    return QRectF(m.centerX - width / 2, m.screenTop - height, width, height);
}

QRectF visibleRect(NotchPresentation presentation, const NotchMetrics &m, const NotchLayoutConfig &c)
{
    switch (presentation) {
    case NotchPresentation::closed:
        return notchRect(m);
    case NotchPresentation::ears:
        return earsRect(m, c);
    case NotchPresentation::expanded:
        return expandedArea(m, c);
    }
    return notchRect(m);
}

QRectF hitRect(NotchPresentation presentation, const NotchMetrics &m, const NotchLayoutConfig &c)
{
    QRectF base;
    switch (presentation) {
    case NotchPresentation::closed:
        base = hoverRect(m, c);
        break;
    case NotchPresentation::ears:
        base = earsRect(m, c);
        break;
    case NotchPresentation::expanded:
        base = expandedArea(m, c);
        break;
    }
    // Reaching above the screen edge lets a pointer pressed against the top still hit.
    return withTop(base, std::max(maxY(base), shapeTop(m)) + topSlack);
}

bool contains(NotchPresentation presentation, const QPointF &point, const NotchMetrics &m,
              const NotchLayoutConfig &c)
{
    if (presentation != NotchPresentation::expanded)
        return holds(hitRect(presentation, m, c), point);

    const QRectF p = panelRect(m, c);
    const QRectF d = dockRect(m, c);
    const double top = shapeTop(m);
    if (c.overflowOpen) {
        const QRectF o = overflowRect(m, c);
        if (holds(o, point))
            return true;
        const double w = std::min(d.width(), o.width());
        if (holds(QRectF(m.centerX - w / 2, maxY(o), w, minY(d) - maxY(o)), point))
            return true;
    }
    if (holds(withTop(p, top + topSlack), point))
        return true;
    if (holds(QRectF(minX(d), maxY(d), d.width(), minY(p) - maxY(d)), point))
        return true;
    return holds(d, point);
}

bool keepsOpen(NotchPresentation presentation, const QPointF &point, const NotchMetrics &m,
               const NotchLayoutConfig &c)
{
    if (presentation != NotchPresentation::expanded)
        return contains(presentation, point, m, c);

    QRectF area = expandedArea(m, c);
    if (c.overflowOpen)
        area = bounding(area, overflowRect(m, c));
    area = withTop(area, shapeTop(m) + topSlack);
    // A corridor around the panel so short excursions past its sides and bottom do not close it.
    area.adjust(-hoverCorridorMargin, -hoverCorridorMargin, hoverCorridorMargin, 0);
    return holds(area, point);
}

AffineTransform hintGrow(const QRectF &rect)
{
    const double cx = midX(rect);
    const double cy = maxY(rect);
    AffineTransform t;
    t.a = hintScale;
    t.d = hintScale;
    t.tx = cx - hintScale * cx;
    t.ty = cy - hintScale * cy;
    return t;
}

} // namespace quendle::NotchGeometry
