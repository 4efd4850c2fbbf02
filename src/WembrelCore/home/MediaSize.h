#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// How large the media player is drawn.
enum class MediaSize { compact, regular, full };

template <>
struct EnumNames<MediaSize> {
    static constexpr std::array<std::pair<MediaSize, std::string_view>, 3> items{{
        {MediaSize::compact, "compact"},
        {MediaSize::regular, "regular"},
        {MediaSize::full, "full"},
    }};
};

} // namespace quendle
