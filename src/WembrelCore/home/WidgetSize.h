#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The size class of a Home widget: one cell, two cells side by side, or a
// block of two by two.
enum class WidgetSize { small, medium, large };

template <>
struct EnumNames<WidgetSize> {
    static constexpr std::array<std::pair<WidgetSize, std::string_view>, 3> items{{
        {WidgetSize::small, "small"},
        {WidgetSize::medium, "medium"},
        {WidgetSize::large, "large"},
    }};
};

} // namespace quendle
