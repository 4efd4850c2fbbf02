#pragma once

#include "WembrelCore/pet/PetKind.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<bool> petEnabled{"pet.enabled", true};
inline const SettingKey<QString> petName{"pet.name", ""};
inline const SettingKey<PetKind> petKind{"pet.kind", PetKind::mochi};
inline const SettingKey<bool> petSmartBrain{"pet.smartBrain", false};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerPetKeys(SettingRegistry &registry);
} // namespace quendle
