#pragma once

#include <QGraphicsEffect>
#include <QPointF>

namespace quendle {

// Draws a widget faded, scaled about a unit anchor and displaced, without
// touching its layout: the looks of navigating screens and flying heroes.
class NavTransformEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit NavTransformEffect(QObject *parent = nullptr);

    void setLook(double opacity, double scale, QPointF anchor, QPointF offset);
    double lookOpacity() const { return m_opacity; }
    double lookScale() const { return m_scale; }
    QPointF anchor() const { return m_anchor; }
    QPointF offset() const { return m_offset; }

    // The transform in the widget's own coordinates for a widget of that size.
    QTransform transform(QSizeF size) const;
    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    double m_opacity = 1;
    double m_scale = 1;
    QPointF m_anchor{0.5, 0.5};
    QPointF m_offset;
};

} // namespace quendle
