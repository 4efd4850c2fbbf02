#include "controls/DSPaint.h"

#include <QPainter>
#include <algorithm>

namespace quendle::DS {

QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath capsule(const QRectF &rect)
{
    return roundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

void strokeInside(QPainter &painter, const QRectF &rect, double radius, double width, const QColor &color)
{
    if (width <= 0 || color.alpha() == 0)
        return;
    const QRectF inner = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    painter.drawPath(roundedRect(inner, std::max(0.0, radius - width / 2)));
    painter.restore();
}

QFont tracked(const QFont &font, double tracking)
{
    QFont f = font;
    f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return f;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    const auto lerp = [t](float x, float y) { return float(x + (y - x) * t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}

QColor brighter(const QColor &color, double amount)
{
    if (amount <= 0)
        return color;
    const auto up = [amount](float c) { return float(std::min(1.0, c + amount)); };
    return QColor::fromRgbF(up(color.redF()), up(color.greenF()), up(color.blueF()), color.alphaF());
}

} // namespace quendle::DS
