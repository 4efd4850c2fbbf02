#include "Wembrel/navigation/NavTransformEffect.h"

#include <QPainter>
#include <QTransform>

namespace quendle {

NavTransformEffect::NavTransformEffect(QObject *parent) : QGraphicsEffect(parent) {}

void NavTransformEffect::setLook(double opacity, double scale, QPointF anchor, QPointF offset)
{
    if (opacity == m_opacity && scale == m_scale && anchor == m_anchor && offset == m_offset)
        return;
    m_opacity = opacity;
    m_scale = scale;
    m_anchor = anchor;
    m_offset = offset;
    updateBoundingRect();
    update();
}

QTransform NavTransformEffect::transform(QSizeF size) const
{
    const double px = size.width() * m_anchor.x();
    const double py = size.height() * m_anchor.y();
    QTransform t;
    t.translate(m_offset.x() + px, m_offset.y() + py);
    t.scale(m_scale, m_scale);
    t.translate(-px, -py);
    return t;
}

QRectF NavTransformEffect::boundingRectFor(const QRectF &rect) const
{
    return rect.united(transform(rect.size()).mapRect(rect));
}

void NavTransformEffect::draw(QPainter *painter)
{
    if (m_opacity <= 0)
        return;
    QPoint origin;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &origin, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_scale != 1);
    painter->setTransform(transform(source.size()) * painter->transform());
    painter->drawPixmap(origin, pixmap);
    painter->restore();
}

} // namespace quendle
