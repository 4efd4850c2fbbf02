#pragma once

#include "pet/PetKind.h"
#include "settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<bool> petEnabled{"pet.enabled", true};
inline const SettingKey<QString> petName{"pet.name", ""};
inline const SettingKey<PetKind> petKind{"pet.kind", PetKind::mochi};
inline const SettingKey<bool> petSmartBrain{"pet.smartBrain", false};

} // namespace quendle::Keys
