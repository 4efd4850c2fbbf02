#pragma once

#include "WembrelCore/pet/PetAct.h"

#include <QString>

#include <optional>

namespace quendle::PetDelivery {

// The pet's gesture for an event kind, or none when the pet cannot deliver it.
std::optional<PetAct> act(const QString &kind);

} // namespace quendle::PetDelivery
