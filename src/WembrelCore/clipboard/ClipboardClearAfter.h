#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// After how long the clipboard history is cleared on its own.
enum class ClipboardClearAfter { never, oneMinute, fiveMinutes, fifteenMinutes, oneHour };

template <> struct EnumNames<ClipboardClearAfter> {
    static constexpr std::array<std::pair<ClipboardClearAfter, std::string_view>, 5> items { {
        { ClipboardClearAfter::never, "never" },
        { ClipboardClearAfter::oneMinute, "oneMinute" },
        { ClipboardClearAfter::fiveMinutes, "fiveMinutes" },
        { ClipboardClearAfter::fifteenMinutes, "fifteenMinutes" },
        { ClipboardClearAfter::oneHour, "oneHour" },
    } };
};

} // namespace quendle
