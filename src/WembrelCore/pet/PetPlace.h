#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// Where the pet lives at the notch.
enum class PetPlace { outline, underNotch };

template <>
struct EnumNames<PetPlace> {
    static constexpr std::array<std::pair<PetPlace, std::string_view>, 2> items{{
        {PetPlace::outline, "outline"},
        {PetPlace::underNotch, "underNotch"},
    }};
};

QString title(PetPlace place);

} // namespace quendle
