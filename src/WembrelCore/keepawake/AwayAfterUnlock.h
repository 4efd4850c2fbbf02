#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// What Step away does with keep-awake once the user unlocks again.
enum class AwayAfterUnlock { restore, keepOn, stop };

template <>
struct EnumNames<AwayAfterUnlock> {
    static constexpr std::array<std::pair<AwayAfterUnlock, std::string_view>, 3> items{{
        {AwayAfterUnlock::restore, "restore"},
        {AwayAfterUnlock::keepOn, "keepOn"},
        {AwayAfterUnlock::stop, "stop"},
    }};
};

} // namespace quendle
