#pragma once

#include "settings/SettingKey.h"

namespace quendle::Keys {

inline const SettingKey<bool> onboardingResumeOnLaunch{"onboarding.resumeOnLaunch", false};

} // namespace quendle::Keys
