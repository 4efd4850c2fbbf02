#include "DesignSystem/gauges/MetaChip.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
double textWidth(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}
double textHeight(const QFont &font)
{
    return std::ceil(QFontMetricsF(font).height());
}
} // namespace

DSMetaChip::DSMetaChip(const QString &text, const QString &symbol, const QColor &tint, const std::optional<QColor> &fill,
                       QWidget *parent)
    : QWidget(parent), m_text(text), m_symbol(symbol), m_tint(tint), m_fill(fill)
{
    // Never wraps or shrinks: the chip keeps its ideal size.
    setFixedSize(sizeHint());
    // The symbol is decoration; a screen reader reads the text.
    setAccessibleName(text);
}

double DSMetaChip::symbolSide() const
{
    return DSSymbols::side(DS::Font::micro.size);
}

double DSMetaChip::contentHeight() const
{
    return std::max(symbolSide(), textHeight(DS::Font::eyebrow));
}

QSize DSMetaChip::sizeHint() const
{
    const double w = 2 * horizontalPadding() + symbolSide() + spacing + textWidth(DS::Font::eyebrow, m_text);
    return {int(std::ceil(w)), int(std::ceil(contentHeight() + 2 * verticalPadding))};
}

QRectF DSMetaChip::symbolRect() const
{
    const double s = symbolSide();
    return {horizontalPadding(), (height() - s) / 2, s, s};
}

QRectF DSMetaChip::textRect() const
{
    const double h = textHeight(DS::Font::eyebrow);
    return {symbolRect().right() + spacing, (height() - h) / 2, textWidth(DS::Font::eyebrow, m_text), h};
}

void DSMetaChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_fill)
        p.fillPath(DS::capsule(QRectF(rect())), *m_fill);
    DSSymbols::paint(p, symbolRect(), m_symbol, m_tint);
    p.setFont(DS::Font::eyebrow);
    p.setPen(m_tint);
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

DSDonePill::DSDonePill(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setFixedSize(sizeHint());
    setAccessibleName(text);
}

double DSDonePill::symbolSide() const
{
    return DSSymbols::side(DS::Font::symbolSmall.size);
}

QSize DSDonePill::sizeHint() const
{
    const double w = 2 * padding + symbolSide() + spacing + textWidth(DS::Font::captionStrong, m_text);
    return {int(std::ceil(w)), int(pillHeight)};
}

QRectF DSDonePill::symbolRect() const
{
    const double s = symbolSide();
    return {padding, (pillHeight - s) / 2, s, s};
}

QRectF DSDonePill::textRect() const
{
    const double h = textHeight(DS::Font::captionStrong);
    return {symbolRect().right() + spacing, (pillHeight - h) / 2, textWidth(DS::Font::captionStrong, m_text), h};
}

void DSDonePill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(DS::capsule(QRectF(rect())), DS::Color::okFill);
    DSSymbols::paint(p, symbolRect(), QStringLiteral("checkmark"), DS::Color::ok);
    p.setFont(DS::Font::captionStrong);
    p.setPen(DS::Color::ok);
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

} // namespace quendle
