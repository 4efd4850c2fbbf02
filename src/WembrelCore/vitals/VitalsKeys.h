#pragma once

#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<qint64> vitalsCPUBusyMinutes{"vitals.cpuBusyMinutes", 5};
inline const SettingKey<qint64> vitalsCPUBusyPercent{"vitals.cpuBusyPercent", 80};
inline const SettingKey<qint64> vitalsDiskFreeGB{"vitals.diskFreeGB", 10};

} // namespace quendle::Keys
