#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// The look of the pet's cards and bubbles.
enum class PetCardStyle { glass, frosted, solid, sticker, tint };

template <>
struct EnumNames<PetCardStyle> {
    static constexpr std::array<std::pair<PetCardStyle, std::string_view>, 5> items{{
        {PetCardStyle::glass, "glass"},
        {PetCardStyle::frosted, "frosted"},
        {PetCardStyle::solid, "solid"},
        {PetCardStyle::sticker, "sticker"},
        {PetCardStyle::tint, "tint"},
    }};
};

QString title(PetCardStyle style);

} // namespace quendle
