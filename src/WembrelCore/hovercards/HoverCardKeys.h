#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<qint64> hoverDelayMsCards{"hover.delayMs", 350};
inline const SettingKey<bool> hoverCards{"hover.enabled", true};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerHoverCardKeys(SettingRegistry &registry);
} // namespace quendle
