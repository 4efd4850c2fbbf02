#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<bool> headphonesShowBattery{"headphones.showBattery", true};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerAudioKeys(SettingRegistry &registry);
} // namespace quendle
