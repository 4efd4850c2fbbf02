#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// When copies of alerts may go to the phone.
enum class PhoneWhen { awayOrLocked, idle, always };

template <>
struct EnumNames<PhoneWhen> {
    static constexpr std::array<std::pair<PhoneWhen, std::string_view>, 3> items{{
        {PhoneWhen::awayOrLocked, "awayOrLocked"},
        {PhoneWhen::idle, "idle"},
        {PhoneWhen::always, "always"},
    }};
};

} // namespace quendle
