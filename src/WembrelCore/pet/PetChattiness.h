#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QString>

namespace quendle {

// How often the pet speaks and walks about.
enum class PetChattiness { quiet, normal, chatty };

template <>
struct EnumNames<PetChattiness> {
    static constexpr std::array<std::pair<PetChattiness, std::string_view>, 3> items{{
        {PetChattiness::quiet, "quiet"},
        {PetChattiness::normal, "normal"},
        {PetChattiness::chatty, "chatty"},
    }};
};

QString title(PetChattiness chattiness);

} // namespace quendle
