#include "Wembrel/window/NotchEntranceEffect.h"

#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/Spring.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quendle {

NotchEntranceEffect::NotchEntranceEffect(const Look &from, QObject *parent)
    : QGraphicsEffect(parent), m_from(from), m_progress(new AnimatedValue(0, parent))
{
    // The value outlives the effect by a turn of the loop: the effect goes away
    // from inside the value's own signal.
    connect(m_progress, &AnimatedValue::valueChanged, this, &NotchEntranceEffect::advanced);
}

NotchEntranceEffect::~NotchEntranceEffect()
{
    if (m_progress)
        m_progress->deleteLater();
}

NotchEntranceEffect *NotchEntranceEffect::start(QWidget *widget, const Look &from, const DS::Spring &spring,
                                                double delay)
{
    auto *effect = new NotchEntranceEffect(from, widget);
    effect->m_target = widget;
    widget->setGraphicsEffect(effect);
    effect->m_progress->setTarget(1, spring, delay);
    return effect;
}

NotchEntranceEffect *NotchEntranceEffect::depart(QWidget *widget, const Look &to, const DS::Spring &spring)
{
    auto *effect = new NotchEntranceEffect(to, widget);
    effect->m_target = widget;
    effect->m_departing = true;
    effect->m_progress->setImmediately(1);
    widget->setGraphicsEffect(effect);
    effect->m_progress->setTarget(0, spring);
    return effect;
}

void NotchEntranceEffect::advanced(double value)
{
    if (m_departing) {
        if (value <= 0 && !m_progress->isAnimating()) {
            if (m_target)
                m_target->deleteLater();
            return;
        }
        updateBoundingRect();
        update();
        return;
    }
    if (value >= 1 && !m_progress->isAnimating()) {
        // Arrived: the view draws itself again (this deletes the effect).
        QPointer<QWidget> target = m_target;
        if (target && target->graphicsEffect() == this)
            target->setGraphicsEffect(nullptr);
        return;
    }
    updateBoundingRect();
    update();
}

double NotchEntranceEffect::progress() const { return m_progress->value(); }
double NotchEntranceEffect::opacity() const { return std::clamp(progress(), 0.0, 1.0); }
double NotchEntranceEffect::blur() const { return std::max(0.0, m_from.blur * (1 - progress())); }
double NotchEntranceEffect::scale() const { return m_from.scale + (1 - m_from.scale) * progress(); }
double NotchEntranceEffect::offsetY() const { return m_from.offsetY * (1 - progress()); }

QTransform NotchEntranceEffect::transform(const QRectF &source) const
{
    const double s = scale();
    const double cx = source.center().x();
    const double top = source.top();
    QTransform t;
    t.translate(cx, top + offsetY());
    t.scale(s, s);
    t.translate(-cx, -top);
    return t;
}

QRectF NotchEntranceEffect::boundingRectFor(const QRectF &rect) const
{
    const double b = std::ceil(blur());
    return rect.adjusted(-b, std::min(0.0, offsetY()) - b, b, std::max(0.0, offsetY()) + b);
}

void NotchEntranceEffect::draw(QPainter *painter)
{
    const double o = opacity();
    if (o <= 0)
        return;
    QPoint origin;
    QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &origin, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    const double b = blur();
    QPointF at(origin);
    if (b >= 0.5) {
        // A small blur: the average of four copies spread by the radius.
        const int pad = int(std::ceil(b));
        const double dpr = pixmap.devicePixelRatio();
        QImage spread(pixmap.size() + QSize(2 * pad, 2 * pad) * dpr, QImage::Format_ARGB32_Premultiplied);
        spread.setDevicePixelRatio(dpr);
        spread.fill(Qt::transparent);
        {
            QPainter p(&spread);
            p.setCompositionMode(QPainter::CompositionMode_Plus);
            p.setOpacity(0.25);
            const double h = b / 2;
            for (const QPointF d : {QPointF(-h, -h), QPointF(h, -h), QPointF(-h, h), QPointF(h, h)})
                p.drawPixmap(QPointF(pad, pad) + d, pixmap);
        }
        pixmap = QPixmap::fromImage(spread);
        at -= QPointF(pad, pad);
    }
    const double s = scale();
    const QTransform t = transform(sourceBoundingRect(Qt::LogicalCoordinates));
    painter->save();
    painter->setOpacity(painter->opacity() * o);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, s != 1);
    painter->setTransform(t * painter->transform());
    painter->drawPixmap(at, pixmap);
    painter->restore();
}

} // namespace quendle
