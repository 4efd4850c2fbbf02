#pragma once

#include "WembrelCore/maintenance/AppDeleteAction.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<AppDeleteAction> maintenanceOnAppDelete{"maintenance.onAppDelete", AppDeleteAction::ask};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerMaintenanceKeys(SettingRegistry &registry);
} // namespace quendle
