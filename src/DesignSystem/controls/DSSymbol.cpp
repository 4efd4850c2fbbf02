#include "DesignSystem/controls/DSSymbol.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

DSSymbol::DSSymbol(const QString &name, QWidget *parent)
    : QWidget(parent), m_name(name), m_fade(new AnimatedValue(1, this))
{
    setFont(DS::Font::symbol);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_fade, &AnimatedValue::valueChanged, this, [this](double v) {
        if (v >= 1)
            m_previous.clear();
        update();
    });
}

void DSSymbol::setName(const QString &name, const std::optional<DS::Spring> &animation)
{
    if (name == m_name)
        return;
    if (animation) {
        m_previous = m_name;
        m_name = name;
        m_fade->setImmediately(0);
        m_fade->setTarget(1, animation);
    } else {
        m_previous.clear();
        m_name = name;
        m_fade->setImmediately(1);
    }
    update();
}

void DSSymbol::setDSFont(const QFont &font)
{
    setFont(font);
    updateGeometry();
    update();
}

void DSSymbol::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QColor DSSymbol::color() const
{
    return m_color.value_or(palette().color(QPalette::WindowText));
}

double DSSymbol::side() const
{
    return DSSymbols::side(DS::designSize(font()));
}

QSize DSSymbol::sizeHint() const
{
    const int s = int(std::ceil(side()));
    return {s, s};
}

void DSSymbol::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min<double>(side(), std::min(width(), height()));
    const QRectF square(QPointF((width() - s) / 2, (height() - s) / 2), QSizeF(s, s));
    const double t = m_fade->value();
    if (!m_previous.isEmpty() && t < 1) {
        p.setOpacity(1 - t);
        DSSymbols::paint(p, square, m_previous, color());
    }
    p.setOpacity(m_previous.isEmpty() ? 1 : t);
    if (!m_name.isEmpty())
        DSSymbols::paint(p, square, m_name, color());
}

} // namespace quendle
