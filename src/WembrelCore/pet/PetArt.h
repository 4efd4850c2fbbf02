#pragma once

#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/pet/PetKind.h"

#include <QString>

namespace quendle {

// The kind's signature move.
enum class PetSignature { purr, breathe, zoomies, slide, wheel, float_, pebble, hop };

template <>
struct EnumNames<PetSignature> {
    static constexpr std::array<std::pair<PetSignature, std::string_view>, 8> items{{
        {PetSignature::purr, "purr"},
        {PetSignature::breathe, "breathe"},
        {PetSignature::zoomies, "zoomies"},
        {PetSignature::slide, "slide"},
        {PetSignature::wheel, "wheel"},
        {PetSignature::float_, "float"},
        {PetSignature::pebble, "pebble"},
        {PetSignature::hop, "hop"},
    }};
};

// The facts of one pet kind: its default name, species, food and signature move.
struct PetInfo {
    enum class Food { fish, yuzu, bone, seed, worm, shell };

    PetKind kind = PetKind::mochi;
    QString name;
    QString species;
    Food food = Food::fish;
    PetSignature signature = PetSignature::purr;
    QString blurb;

    friend bool operator==(const PetInfo &, const PetInfo &) = default;
};

template <>
struct EnumNames<PetInfo::Food> {
    static constexpr std::array<std::pair<PetInfo::Food, std::string_view>, 6> items{{
        {PetInfo::Food::fish, "fish"},
        {PetInfo::Food::yuzu, "yuzu"},
        {PetInfo::Food::bone, "bone"},
        {PetInfo::Food::seed, "seed"},
        {PetInfo::Food::worm, "worm"},
        {PetInfo::Food::shell, "shell"},
    }};
};

namespace PetArt {

using Food = PetInfo::Food;

PetInfo info(PetKind kind);

} // namespace PetArt

} // namespace quendle
