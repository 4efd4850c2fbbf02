#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// Whether a shown event becomes a short confirmation in the ears or an alert card.
enum class EventStyle { ear, card };

template <>
struct EnumNames<EventStyle> {
    static constexpr std::array<std::pair<EventStyle, std::string_view>, 2> items{{
        {EventStyle::ear, "ear"},
        {EventStyle::card, "card"},
    }};
};

} // namespace quendle
