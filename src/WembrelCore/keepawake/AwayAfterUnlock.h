#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// What Step away does with keep-awake once the user unlocks again.
enum class AwayAfterUnlock { restore, keepOn, stop };

template <>
struct EnumNames<AwayAfterUnlock> {
    // "followAuto" is what earlier versions stored for `restore`; names are
    // written from the first match, so it is only ever read.
    static constexpr std::array<std::pair<AwayAfterUnlock, std::string_view>, 4> items{{
        {AwayAfterUnlock::restore, "restore"},
        {AwayAfterUnlock::keepOn, "keepOn"},
        {AwayAfterUnlock::stop, "stop"},
        {AwayAfterUnlock::restore, "followAuto"},
    }};
};

} // namespace quendle
