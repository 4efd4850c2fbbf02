#include "WembrelCore/onboarding/OnboardingKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerOnboardingKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    // Where setup stopped is the app's own bookkeeping.
    registry.add(Keys::onboardingProgress);
    registry.add(Keys::onboardingResumeOnLaunch);
}

} // namespace quendle
