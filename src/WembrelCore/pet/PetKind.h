#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The creature the pet is.
enum class PetKind { mochi, kapi, boba, pip, nugget, lulu, ollie, piyo };

template <>
struct EnumNames<PetKind> {
    static constexpr std::array<std::pair<PetKind, std::string_view>, 8> items{{
        {PetKind::mochi, "mochi"},
        {PetKind::kapi, "kapi"},
        {PetKind::boba, "boba"},
        {PetKind::pip, "pip"},
        {PetKind::nugget, "nugget"},
        {PetKind::lulu, "lulu"},
        {PetKind::ollie, "ollie"},
        {PetKind::piyo, "piyo"},
    }};
};

} // namespace quendle
