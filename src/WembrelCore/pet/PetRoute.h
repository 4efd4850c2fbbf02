#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// Where an event kind's alert goes when the pet can take it.
enum class PetRoute {
    ear, // the usual way only
    pet,
    both,
};

template <>
struct EnumNames<PetRoute> {
    static constexpr std::array<std::pair<PetRoute, std::string_view>, 3> items{{
        {PetRoute::ear, "ear"},
        {PetRoute::pet, "pet"},
        {PetRoute::both, "both"},
    }};
};

} // namespace quendle
