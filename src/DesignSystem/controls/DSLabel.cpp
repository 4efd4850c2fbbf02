#include "DesignSystem/controls/DSLabel.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

DSLabel::DSLabel(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(text), m_color(DS::Color::primary)
{
    setFont(DS::Font::body);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void DSLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void DSLabel::setDSFont(const QFont &font)
{
    setFont(font);
    updateGeometry();
    update();
}

void DSLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void DSLabel::setElide(Qt::TextElideMode mode)
{
    m_elide = mode;
    update();
}

void DSLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void DSLabel::setTabularDigits(bool on)
{
    m_tabular = on;
    updateGeometry();
    update();
}

int DSLabel::textWidth() const
{
    const QFontMetricsF metrics(font());
    return int(std::ceil(m_tabular ? DS::tabularWidth(metrics, m_text) : metrics.horizontalAdvance(m_text)));
}

QString DSLabel::shownText() const
{
    // Padding (contents margins) is room the text keeps free.
    const int room = contentsRect().width();
    if (textWidth() <= room || m_elide == Qt::ElideNone)
        return m_text;
    return QFontMetricsF(font()).elidedText(m_text, m_elide, room);
}

QSize DSLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {textWidth() + m.left() + m.right(), int(std::ceil(QFontMetricsF(font()).height())) + m.top() + m.bottom()};
}

QSize DSLabel::minimumSizeHint() const
{
    if (m_elide == Qt::ElideNone)
        return sizeHint();
    const int ellipsis = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("…"))));
    const QMargins m = contentsMargins();
    return {std::min(ellipsis, textWidth()) + m.left() + m.right(), sizeHint().height()};
}

void DSLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(m_color);
    p.setFont(font());
    const QRect room = contentsRect();
    if (m_tabular && textWidth() <= room.width()) {
        // Placed by hand: the text's own width at the label's alignment.
        const double w = textWidth();
        QRectF line(room);
        if (m_alignment & Qt::AlignRight)
            line.setLeft(line.right() - w);
        else if (m_alignment & Qt::AlignHCenter)
            line.setLeft(line.center().x() - w / 2);
        line.setWidth(w);
        DS::drawTabular(p, line, m_text);
        return;
    }
    p.drawText(room, int(m_alignment) | Qt::TextSingleLine, shownText());
}

} // namespace quendle
