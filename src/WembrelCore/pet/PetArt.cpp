#include "WembrelCore/pet/PetArt.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle::PetArt {

PetInfo info(PetKind kind)
{
    switch (kind) {
    case PetKind::mochi:
        return {kind, u"Mochi"_s, u"Cat"_s, Food::fish, PetSignature::purr, u"Purrs when you pet it."_s};
    case PetKind::kapi:
        return {kind, u"Kapi"_s, u"Capybara"_s, Food::yuzu, PetSignature::breathe, u"Breathes slowly with you."_s};
    case PetKind::boba:
        return {kind, u"Boba"_s, u"Shiba"_s, Food::bone, PetSignature::zoomies, u"Zoomies when tests pass."_s};
    case PetKind::pip:
        return {kind, u"Pip"_s, u"Penguin"_s, Food::fish, PetSignature::slide, u"Belly slides while a build runs."_s};
    case PetKind::nugget:
        return {kind, u"Nugget"_s, u"Hamster"_s, Food::seed, PetSignature::wheel, u"Runs its wheel while an agent works."_s};
    case PetKind::lulu:
        return {kind, u"Lulu"_s, u"Axolotl"_s, Food::worm, PetSignature::float_, u"Floats and blows slow bubbles."_s};
    case PetKind::ollie:
        return {kind, u"Ollie"_s, u"Otter"_s, Food::shell, PetSignature::pebble, u"Brings you its favourite pebble."_s};
    case PetKind::piyo:
        return {kind, u"Piyo"_s, u"Chick"_s, Food::seed, PetSignature::hop, u"Cheers when you start and finish."_s};
    }
    return {};
}

} // namespace quendle::PetArt
