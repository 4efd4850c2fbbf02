#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<bool> headphonesShowBattery{"headphones.showBattery", true};

} // namespace quendle::Keys
