#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// What happens when the user deletes an application.
enum class AppDeleteAction { ask, cleanAutomatically, nothing };

template <>
struct EnumNames<AppDeleteAction> {
    static constexpr std::array<std::pair<AppDeleteAction, std::string_view>, 3> items{{
        {AppDeleteAction::ask, "ask"},
        {AppDeleteAction::cleanAutomatically, "cleanAutomatically"},
        {AppDeleteAction::nothing, "nothing"},
    }};
};

} // namespace quendle
