#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// Which copy confirmations appear at all.
enum class CopyToastMode { actionable, all, off };

template <>
struct EnumNames<CopyToastMode> {
    static constexpr std::array<std::pair<CopyToastMode, std::string_view>, 3> items{{
        {CopyToastMode::actionable, "actionable"},
        {CopyToastMode::all, "all"},
        {CopyToastMode::off, "off"},
    }};
};

} // namespace quendle
