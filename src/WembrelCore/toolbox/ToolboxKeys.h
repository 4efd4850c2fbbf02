#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<QStringList> toolboxDetect{"toolbox.detect",
                                                    {"jwt", "json", "timestamp", "base64", "url", "color", "uuid",
                                                     "query", "hash", "numberBase", "yaml", "textCase", "regex"}};
inline const SettingKey<QStringList> toolboxRecent{"toolbox.recent", {}};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerToolboxKeys(SettingRegistry &registry);
} // namespace quendle
