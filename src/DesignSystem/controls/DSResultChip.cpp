#include "DesignSystem/controls/DSResultChip.h"

#include <QPainter>
#include <cmath>

#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

DSResultChip::DSResultChip(const ResultChip &chip, QWidget *parent) : QWidget(parent), m_chip(chip)
{
    setFont(DS::Font::eyebrowAlert);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(chip.text);
}

QColor color(ResultChip::Tone tone)
{
    switch (tone) {
    case ResultChip::Tone::ok: return DS::Color::ok;
    case ResultChip::Tone::warn: return DS::Color::warn;
    case ResultChip::Tone::critical: return DS::Color::errorLabel;
    case ResultChip::Tone::info: return DS::Color::info;
    case ResultChip::Tone::neutral: return DS::Color::secondary;
    }
    return DS::Color::secondary;
}

QColor fill(ResultChip::Tone tone)
{
    switch (tone) {
    case ResultChip::Tone::ok: return DS::Color::okFill;
    case ResultChip::Tone::warn: return DS::Color::warnFill;
    case ResultChip::Tone::critical: return DS::Color::errorFill;
    case ResultChip::Tone::info: return DS::Color::infoFill;
    case ResultChip::Tone::neutral: return DS::Color::fillTertiary;
    }
    return DS::Color::fillTertiary;
}

QSize DSResultChip::sizeHint() const
{
    const QFontMetricsF fm(font());
    return {int(std::ceil(fm.horizontalAdvance(m_chip.text) + 16)), int(std::ceil(fm.height() + 2))};
}

void DSResultChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill(m_chip.tone));
    p.drawPath(DS::capsule(QRectF(rect())));
    p.setPen(color(m_chip.tone));
    p.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, m_chip.text);
}

} // namespace quendle
