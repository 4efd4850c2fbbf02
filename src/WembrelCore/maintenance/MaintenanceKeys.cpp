#include "WembrelCore/maintenance/MaintenanceKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerMaintenanceKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::maintenanceOnAppDelete, anyValue<AppDeleteAction>());
}

} // namespace quendle
