#include "WembrelCore/vitals/VitalsKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerVitalsKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::vitalsCPUBusyPercent, intIn({70, 80, 90}));
    registry.add(Keys::vitalsCPUBusyMinutes, intIn({2, 5, 10, 15}));
    registry.add(Keys::vitalsDiskFreeGB, intIn({5, 10, 20, 50}));
}

} // namespace quendle
