#include "WembrelCore/permissions/PermissionKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerPermissionKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::onboardingCompletedVersion, anyValue<std::optional<QString>>());
}

} // namespace quendle
