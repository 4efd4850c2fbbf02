#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// How wide the ears beside the notch are ("notch.earWidth").
enum class EarWidth { compact, regular, wide };

template <>
struct EnumNames<EarWidth> {
    static constexpr std::array<std::pair<EarWidth, std::string_view>, 3> items{{
        {EarWidth::compact, "compact"},
        {EarWidth::regular, "regular"},
        {EarWidth::wide, "wide"},
    }};
};

// The width of one ear in points.
constexpr double points(EarWidth width)
{
    switch (width) {
    case EarWidth::compact: return 80;
    case EarWidth::regular: return 96;
    case EarWidth::wide: return 128;
    }
    return 80;
}

} // namespace quendle
