#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<qint64> vitalsCPUBusyMinutes{"vitals.cpuBusyMinutes", 5};
inline const SettingKey<qint64> vitalsCPUBusyPercent{"vitals.cpuBusyPercent", 80};
inline const SettingKey<qint64> vitalsDiskFreeGB{"vitals.diskFreeGB", 10};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerVitalsKeys(SettingRegistry &registry);
} // namespace quendle
