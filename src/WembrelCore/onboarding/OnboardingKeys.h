#pragma once

#include "WembrelCore/onboarding/OnboardingProgress.h"
#include "WembrelCore/settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<std::optional<OnboardingProgress>> onboardingProgress{"onboarding.progress", std::nullopt};
inline const SettingKey<bool> onboardingResumeOnLaunch{"onboarding.resumeOnLaunch", false};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerOnboardingKeys(SettingRegistry &registry);
} // namespace quendle
