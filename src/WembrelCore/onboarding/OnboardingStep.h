#pragma once

#include "WembrelCore/foundation/EnumNames.h"

namespace quendle {

// The pages of the first-run onboarding, in order; done marks a finished one.
enum class OnboardingStep { welcome, persona, apps, permissions, providers, tour, done };

template <>
struct EnumNames<OnboardingStep> {
    static constexpr std::array<std::pair<OnboardingStep, std::string_view>, 7> items{{
        {OnboardingStep::welcome, "welcome"},
        {OnboardingStep::persona, "persona"},
        {OnboardingStep::apps, "apps"},
        {OnboardingStep::permissions, "permissions"},
        {OnboardingStep::providers, "providers"},
        {OnboardingStep::tour, "tour"},
        {OnboardingStep::done, "done"},
    }};
};

} // namespace quendle
