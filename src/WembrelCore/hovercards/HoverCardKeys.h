#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<qint64> hoverDelayMsCards{"hover.delayMs", 350};
inline const SettingKey<bool> hoverCards{"hover.enabled", true};

} // namespace quendle::Keys
