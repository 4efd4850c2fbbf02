#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// How the quit guard lets an intended quit through.
enum class QuitHow { hold, pressTwice };

template <>
struct EnumNames<QuitHow> {
    static constexpr std::array<std::pair<QuitHow, std::string_view>, 2> items{{
        {QuitHow::hold, "hold"},
        {QuitHow::pressTwice, "pressTwice"},
    }};
};

} // namespace quendle
