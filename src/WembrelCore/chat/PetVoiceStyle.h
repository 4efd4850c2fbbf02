#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// How the pet speaks.
enum class PetVoiceStyle { system, clear, babble, off };

template <>
struct EnumNames<PetVoiceStyle> {
    static constexpr std::array<std::pair<PetVoiceStyle, std::string_view>, 4> items{{
        {PetVoiceStyle::system, "system"},
        {PetVoiceStyle::clear, "clear"},
        {PetVoiceStyle::babble, "babble"},
        {PetVoiceStyle::off, "off"},
    }};
};

} // namespace quendle
