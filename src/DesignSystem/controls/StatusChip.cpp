#include "DesignSystem/controls/StatusChip.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
// Fixed-width digits keep a changing count from making the chip jitter.
QFont chipFont() { return DS::FontToken{12, DS::FontToken::Weight::Semibold, DS::FontToken::Design::Default, true}; }
} // namespace

StatusChip::StatusChip(const QString &text, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent), m_text(text), m_color(color)
{
    setFont(chipFont());
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void StatusChip::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

double StatusChip::contentWidth() const
{
    const double textWidth = DS::tabularWidth(QFontMetricsF(font()), m_text);
    return (m_color ? dot + spacing : 0) + textWidth;
}

QSize StatusChip::sizeHint() const
{
    return {int(std::ceil(contentWidth() + 2 * padding)), int(height)};
}

QSize StatusChip::minimumSizeHint() const
{
    return {int(2 * padding + (m_color ? dot + spacing : 0)), int(height)};
}

QRectF StatusChip::dotRect() const
{
    if (!m_color)
        return {};
    return {padding, (height - dot) / 2, dot, dot};
}

QRectF StatusChip::textRect() const
{
    const double left = padding + (m_color ? dot + spacing : 0);
    return {left, 0, std::max(0.0, width() - padding - left), height};
}

void StatusChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DS::Color::control);
    p.drawPath(DS::capsule(QRectF(rect())));
    if (m_color) {
        p.setBrush(*m_color);
        p.drawEllipse(dotRect());
    }
    p.setPen(DS::Color::primary);
    const QRectF tr = textRect();
    DS::drawTabular(p, tr, m_text);
}

LivePill::LivePill(const QString &text, const QColor &color, QWidget *parent)
    : QWidget(parent), m_text(text), m_color(color)
{
    setFont(DS::tracked(DS::Font::micro, tracking));
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

QSize LivePill::sizeHint() const
{
    return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(shownText()) + 2 * padding)), int(height)};
}

void LivePill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DS::withOpacity(m_color, 0.2));
    p.drawPath(DS::capsule(QRectF(rect())));
    p.setPen(m_color);
    p.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, shownText());
}

StatusDot::StatusDot(const QColor &color, QWidget *parent) : QWidget(parent), m_color(color)
{
    setFixedSize(8, 8);
    DS::setDecorative(this);
}

void StatusDot::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void StatusDot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawEllipse(QRectF(rect()));
}

} // namespace quendle
