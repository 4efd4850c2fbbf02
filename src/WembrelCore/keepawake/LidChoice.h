#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// What closing the lid does.
enum class LidChoice { sleepNormally, sleepWhenDone, stayAwake };

template <>
struct EnumNames<LidChoice> {
    static constexpr std::array<std::pair<LidChoice, std::string_view>, 3> items{{
        {LidChoice::sleepNormally, "sleepNormally"},
        {LidChoice::sleepWhenDone, "sleepWhenDone"},
        {LidChoice::stayAwake, "stayAwake"},
    }};
};

} // namespace quendle
