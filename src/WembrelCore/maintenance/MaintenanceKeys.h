#pragma once

#include "maintenance/AppDeleteAction.h"
#include "settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<AppDeleteAction> maintenanceOnAppDelete{"maintenance.onAppDelete", AppDeleteAction::ask};

} // namespace quendle::Keys
