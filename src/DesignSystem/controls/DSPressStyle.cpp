#include "DesignSystem/controls/DSPressStyle.h"

#include <cmath>

#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

DS::FontToken DSPressStyle::font() const
{
    return height <= 24 ? DS::Font::captionStrong : DS::Font::headline;
}

double DSPressStyle::horizontalPadding() const
{
    if (kind == Kind::plain)
        return 4;
    if (kind == Kind::card)
        return 0;
    if (height <= 24)
        return dense ? 8 : 10;
    return 12;
}

double DSPressStyle::cornerRadius() const
{
    return height < 32 ? height / 2 : 12;
}

QColor DSPressStyle::labelColor() const
{
    switch (kind) {
    case Kind::primary: return contrastingLabel(tint);
    case Kind::destructive: return DS::Color::errorLabel;
    case Kind::plain: return DS::Color::secondary;
    case Kind::secondary:
    case Kind::chip:
    case Kind::card: return DS::Color::primary;
    }
    return DS::Color::primary;
}

QColor DSPressStyle::fill(bool hovered) const
{
    switch (kind) {
    case Kind::primary: return tint;
    case Kind::secondary:
    case Kind::chip: return hovered ? DS::Color::controlHover : DS::Color::control;
    case Kind::destructive: return DS::withOpacity(DS::Color::error, hovered ? 0.26 : 0.18);
    case Kind::plain: return hovered ? DS::detail::white(0.08) : QColor(Qt::transparent);
    case Kind::card: return QColor(Qt::transparent);
    }
    return QColor(Qt::transparent);
}

std::optional<DSThemed> DSPressStyle::border() const
{
    if (kind == Kind::secondary)
        return DS::Color::cardStroke;
    return std::nullopt;
}

double DSPressStyle::hoverBrightness() const
{
    return kind == Kind::plain ? 0 : 0.06;
}

QColor DSPressStyle::contrastingLabel(const QColor &tint)
{
    const QColor c = tint.toRgb();
    if (!c.isValid())
        return Qt::white;
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double l = 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    const double withBlack = (l + 0.05) / 0.05;
    const double withWhite = 1.05 / (l + 0.05);
    return withBlack > withWhite ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace quendle
