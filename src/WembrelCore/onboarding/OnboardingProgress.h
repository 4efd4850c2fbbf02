#pragma once

#include "WembrelCore/onboarding/OnboardingStep.h"
#include "WembrelCore/onboarding/Persona.h"
#include "WembrelCore/permissions/PermissionID.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace quendle {

// Where the user stopped in the onboarding, so it can resume after a relaunch.
struct OnboardingProgress {
    OnboardingStep step = OnboardingStep::welcome;
    QList<Persona> personas; // without repeats, in the order chosen
    std::optional<PermissionID> permission; // the grant under way, if any

    // Nothing to resume at the first step or once finished.
    bool canResume() const { return step != OnboardingStep::welcome && step != OnboardingStep::done; }

    QJsonObject toJson() const;
    // Each field on its own, so one bad field never loses the others.
    static std::optional<OnboardingProgress> fromJson(const QJsonObject &object);

    friend bool operator==(const OnboardingProgress &, const OnboardingProgress &) = default;
};

} // namespace quendle
