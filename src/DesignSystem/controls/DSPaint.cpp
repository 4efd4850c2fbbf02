#include "DesignSystem/controls/DSPaint.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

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

double pixelScale(const QPainter &painter)
{
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform t = painter.deviceTransform();
    const double transform = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return std::max({dpr, transform, 1.0});
}

namespace {
double digitCell(const QFontMetricsF &metrics)
{
    double widest = 0;
    for (char c = '0'; c <= '9'; ++c)
        widest = std::max(widest, metrics.horizontalAdvance(QChar::fromLatin1(c)));
    return widest;
}
} // namespace

double tabularWidth(const QFontMetricsF &metrics, const QString &text)
{
    const double cell = digitCell(metrics);
    double width = 0;
    QString run;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) {
            width += metrics.horizontalAdvance(run) + cell;
            run.clear();
        } else {
            run += c;
        }
    }
    return width + metrics.horizontalAdvance(run);
}

void drawTabular(QPainter &painter, const QRectF &rect, const QString &text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // A device with other font metrics than the screen may differ by a fraction of a point.
    if (tabularWidth(metrics, text) > rect.width() + 1) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, rect.width()));
        return;
    }
    const double cell = digitCell(metrics);
    const double baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    double x = rect.left();
    QString run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        painter.drawText(QPointF(x, baseline), run);
        x += metrics.horizontalAdvance(run);
        run.clear();
    };
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) {
            flush();
            const QString digit(c);
            painter.drawText(QPointF(x + (cell - metrics.horizontalAdvance(digit)) / 2, baseline), digit);
            x += cell;
        } else {
            run += c;
        }
    }
    flush();
}

namespace {
// Decorative marks report themselves invisible; headers carry the heading role.
class MarkedAccessible : public QAccessibleWidget {
public:
    MarkedAccessible(QWidget *widget, bool decorative)
        : QAccessibleWidget(widget, decorative ? QAccessible::NoRole : QAccessible::Heading), m_decorative(decorative)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (m_decorative)
            s.invisible = true;
        return s;
    }

private:
    bool m_decorative;
};

QAccessibleInterface *markedFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (isDecorative(widget))
        return new MarkedAccessible(widget, true);
    // Buttons keep their own interface; a heading button still reads as a button.
    if (isHeader(widget) && !widget->inherits("QAbstractButton"))
        return new MarkedAccessible(widget, false);
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(markedFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

void setDecorative(QWidget *widget)
{
    installFactory();
    // Marked before anything asks for its interface, which is then cached.
    widget->setProperty("dsDecorative", true);
    widget->setAccessibleName(QString());
}

bool isDecorative(const QWidget *widget)
{
    return widget->property("dsDecorative").toBool();
}

void setHeader(QWidget *widget)
{
    installFactory();
    widget->setProperty("dsHeader", true);
}

bool isHeader(const QWidget *widget)
{
    return widget->property("dsHeader").toBool();
}

} // namespace quendle::DS
