#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// How an alert is presented by default: a card below the notch or in the ears.
enum class AlertStyle { card, ears };

template <>
struct EnumNames<AlertStyle> {
    static constexpr std::array<std::pair<AlertStyle, std::string_view>, 2> items{{
        {AlertStyle::card, "card"},
        {AlertStyle::ears, "ears"},
    }};
};

} // namespace quendle
