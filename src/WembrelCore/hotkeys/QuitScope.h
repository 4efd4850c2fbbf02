#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// Which applications the quit guard protects.
enum class QuitScope { all, only };

template <>
struct EnumNames<QuitScope> {
    static constexpr std::array<std::pair<QuitScope, std::string_view>, 2> items{{
        {QuitScope::all, "all"},
        {QuitScope::only, "only"},
    }};
};

} // namespace quendle
