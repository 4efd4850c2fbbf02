#include "DesignSystem/forms/DSToggleChip.h"

#include <QPainter>

#include "DesignSystem/forms/DSAdjustable.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

DSToggleChip::DSToggleChip(const QString &title, bool isOn, QWidget *parent) : DSPressButton(styleFor(isOn), parent)
{
    // Before anything asks for (and caches) the accessibility interface.
    DSAdjustable::setSpokenValue(this, isOn ? tr("On") : tr("Off"));
    setText(title);
    setAccessibleName(title);
    setCheckable(true);
    setChecked(isOn);
    apply();
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        apply();
        emit onChanged(on);
    });
}

DSPressStyle DSToggleChip::styleFor(bool on)
{
    if (on)
        return DSPressStyle::primary(DS::Color::accentFill, 24, false);
    return DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false);
}

void DSToggleChip::setOn(bool on)
{
    const QSignalBlocker block(this);
    setChecked(on);
    apply();
}

QString DSToggleChip::spokenValue() const
{
    return isChecked() ? tr("On") : tr("Off");
}

void DSToggleChip::apply()
{
    setPressStyle(styleFor(isChecked()));
    DSAdjustable::setSpokenValue(this, spokenValue());
}

QSizeF DSToggleChip::labelSize() const
{
    return {QFontMetricsF(font()).horizontalAdvance(text()), QFontMetricsF(font()).height()};
}

void DSToggleChip::paintLabel(QPainter &painter, const QRectF &content, const QColor &color)
{
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace quendle
