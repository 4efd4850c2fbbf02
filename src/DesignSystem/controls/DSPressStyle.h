#pragma once

#include <QColor>
#include <optional>

#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSThemed.h"

namespace quendle {

// The one look of text buttons, chips and clickable cards: kind, height (which
// picks font, padding and corner radius), full width and dense padding.
struct DSPressStyle {
    enum class Kind { primary, secondary, destructive, plain, chip, card };

    Kind kind = Kind::secondary;
    QColor tint; // the fill of a primary button
    double height = 28;
    bool fullWidth = false;
    bool dense = false;

    static DSPressStyle primary(const QColor &tint, double height, bool fullWidth, bool dense = false)
    {
        return {Kind::primary, tint, height, fullWidth, dense};
    }
    static DSPressStyle of(Kind kind, double height, bool fullWidth, bool dense = false)
    {
        return {kind, QColor(), height, fullWidth, dense};
    }

    DS::FontToken font() const;
    double horizontalPadding() const;
    double cornerRadius() const;
    QColor labelColor() const;
    QColor fill(bool hovered) const;
    // The border, drawn 1 point wide inside the shape; none for most kinds.
    std::optional<DSThemed> border() const;
    // How much the whole button brightens under the pointer.
    double hoverBrightness() const;

    // Black or white, whichever contrasts more with the tint (a tie gives white).
    static QColor contrastingLabel(const QColor &tint);

    static constexpr double pressedScale = 0.96;
    static constexpr double pressedOpacity = 0.85;
    static constexpr double disabledOpacity = 0.35;
};

} // namespace quendle
