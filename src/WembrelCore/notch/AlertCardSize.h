#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// The user's choice of alert card size ("alerts.cardSize").
enum class AlertCardSize { regular, compact };

template <>
struct EnumNames<AlertCardSize> {
    static constexpr std::array<std::pair<AlertCardSize, std::string_view>, 2> items{{
        {AlertCardSize::regular, "regular"},
        {AlertCardSize::compact, "compact"},
    }};
};

QString title(AlertCardSize size);

// The size a card is actually shown at: a card with secondary actions needs
// the regular size for its button row.
AlertCardSize effective(AlertCardSize chosen, int secondaryCount);

// The fixed measures of a card of one size, in points.
struct AlertCardMetrics {
    double width = 0;
    double contentHeight = 0;
    double tile = 0;
    bool showsButtonRow = false;
    double buttonHeight = 0;

    static AlertCardMetrics forSize(AlertCardSize size);

    // Height from the top of the screen: the notch, 32 points of chrome and the
    // content area.
    double cardHeight(double notchHeight) const { return notchHeight + 32 + contentHeight; }

    friend bool operator==(const AlertCardMetrics &, const AlertCardMetrics &) = default;
};

} // namespace quendle
