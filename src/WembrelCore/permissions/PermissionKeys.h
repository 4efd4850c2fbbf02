#pragma once

#include "WembrelCore/settings/SettingKey.h"

#include <optional>

namespace quendle::Keys {

// The app version in which the user completed onboarding; none when never.
inline const SettingKey<std::optional<QString>> onboardingCompletedVersion{
    QStringLiteral("onboarding.completedVersion"), std::nullopt};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerPermissionKeys(SettingRegistry &registry);
} // namespace quendle
