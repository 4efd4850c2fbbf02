#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The gesture the pet plays while it delivers a message.
enum class PetAct { notice, question, hydrate, bell, sign, sag, pat, breathe, celebrate, stretch };

template <>
struct EnumNames<PetAct> {
    static constexpr std::array<std::pair<PetAct, std::string_view>, 10> items{{
        {PetAct::notice, "notice"},
        {PetAct::question, "question"},
        {PetAct::hydrate, "hydrate"},
        {PetAct::bell, "bell"},
        {PetAct::sign, "sign"},
        {PetAct::sag, "sag"},
        {PetAct::pat, "pat"},
        {PetAct::breathe, "breathe"},
        {PetAct::celebrate, "celebrate"},
        {PetAct::stretch, "stretch"},
    }};
};

} // namespace quendle
