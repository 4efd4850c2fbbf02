#include "DesignSystem/surfaces/RimRing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QWidget>
#include <cmath>

#include "DesignSystem/surfaces/DSGlass.h"
#include "DesignSystem/surfaces/NotchShape.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSPanel.h"

namespace quendle {

QPainterPath RimRing::path(const QRectF &rect) const
{
    QPainterPath outline = NotchShape{shoulder, bottomRadius, false}.path(rect);
    outline.setFillRule(Qt::WindingFill);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setMiterLimit(10);
    QPainterPath band = stroker.createStroke(outline);
    band.setFillRule(Qt::WindingFill);
    return outline.intersected(band);
}

PanelRim::Style PanelRimView::effectiveStyle(std::optional<PanelRim::Style> requested, bool glassAvailable,
                                             bool forceFallback, bool reduceTransparency)
{
    const PanelRim::Style style = requested.value_or(PanelRim::Style::simulated);
    if (style == PanelRim::Style::glass && (!glassAvailable || forceFallback || reduceTransparency))
        return PanelRim::Style::simulated;
    return style;
}

PanelRim::Style PanelRimView::effectiveStyle(const QWidget *widget)
{
    const QVariant v = DSEnvironment::value(widget, DSEnvironment::panelRim);
    const std::optional<PanelRim::Style> requested =
        v.isValid() ? std::optional<PanelRim::Style>(PanelRim::Style(v.toInt())) : std::nullopt;
    return effectiveStyle(requested, DS::glassThemeAvailable(widget), DSEnvironment::flag(widget, DSEnvironment::forceFallback),
                          DSEnvironment::flag(widget, DSEnvironment::reduceTransparency));
}

QGradientStops PanelRimView::fadeStops(double height, double bottomRadius)
{
    double a = 0.5;
    double h = 1;
    if (height > 1) {
        h = height;
        a = 1 - std::min(h / 2, 184.0) / h;
    }
    const double b = std::min(1 - bottomRadius / h, 1.0);
    QGradientStops stops{{0, Qt::transparent}, {a, Qt::transparent}};
    const double at = std::max(a, b);
    stops.append({at, DS::withOpacity(DS::Panel::Rim::light, DS::Panel::Rim::sideShare)});
    stops.append({1, DS::Panel::Rim::light});
    return stops;
}

QPair<QPointF, QPointF> PanelRimView::glintCentres(double width, double height, double shoulder, double bottomRadius)
{
    const double d = bottomRadius * (1 - 1 / std::sqrt(2.0));
    return {QPointF(shoulder + d, height - d), QPointF(width - shoulder - d, height - d)};
}

namespace {
// One stroke of the outline masked by `mask`, drawn into the rim image.
void maskedStroke(QImage &target, const QPainterPath &outline, const QColor &color, double width,
                  const std::function<void(QPainter &)> &mask)
{
    QImage layer(target.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(target.devicePixelRatio());
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    mask(p);
    p.end();
    QPainter t(&target);
    t.drawImage(0, 0, layer);
}
} // namespace

void PanelRimView::paint(QPainter &painter, const QSizeF &size, double shoulder, double bottomRadius,
                         PanelRim::Style style, double scale, bool increaseContrast)
{
    if (style == PanelRim::Style::off || size.isEmpty())
        return;
    const QRectF rect(QPointF(0, 0), size);
    const double k = PanelRim::strength(increaseContrast);
    const double w = PanelRim::width(scale, increaseContrast);
    QPainterPath outline = NotchShape{shoulder, bottomRadius, false}.path(rect);
    QLinearGradient fade(QPointF(0, 0), QPointF(0, size.height()));
    fade.setStops(fadeStops(size.height(), bottomRadius));
    const auto fadeMask = [&](QPainter &p) { p.fillRect(rect, fade); };

    if (style == PanelRim::Style::glass) {
        // Only reachable where the system has glass: a thin band of it.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(DS::withOpacity(DS::Panel::Rim::light, DS::Panel::Rim::edge * k));
        painter.drawPath(RimRing{shoulder, bottomRadius, std::max(DS::Panel::Rim::glassWidth, w)}.path(rect));
        painter.restore();
        return;
    }

    const double dpr = std::max(1.0, scale);
    QImage rim((size * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    rim.setDevicePixelRatio(dpr);
    rim.fill(Qt::transparent);
    using namespace DS::Panel;
    maskedStroke(rim, outline, DS::withOpacity(Rim::light, Rim::inner * k), 2 * Rim::innerWidth, fadeMask);
    maskedStroke(rim, outline, DS::withOpacity(Rim::light, Rim::edge * k), 2 * w, fadeMask);
    const auto [left, right] = glintCentres(size.width(), size.height(), shoulder, bottomRadius);
    maskedStroke(rim, outline, DS::withOpacity(Rim::light, Rim::corner * k), 2 * w, [&](QPainter &p) {
        QImage glints(rim.size(), QImage::Format_ARGB32_Premultiplied);
        glints.setDevicePixelRatio(dpr);
        glints.fill(Qt::transparent);
        QPainter g(&glints);
        g.setRenderHint(QPainter::Antialiasing);
        for (const QPointF &c : {left, right}) {
            QRadialGradient glint(c, Rim::cornerReach);
            glint.setColorAt(0, Qt::white);
            glint.setColorAt(0.5, DS::detail::white(0.35));
            glint.setColorAt(1, Qt::transparent);
            g.setPen(Qt::NoPen);
            g.setBrush(glint);
            g.drawEllipse(c, Rim::cornerReach, Rim::cornerReach);
        }
        g.end();
        p.drawImage(0, 0, glints);
    });
    // Only the inner half of each stroke shows.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outline);
    painter.drawImage(rect, rim);
    painter.restore();
}

} // namespace quendle
