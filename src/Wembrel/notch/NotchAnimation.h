#pragma once

#include "WembrelCore/motion/MotionPreset.h"
#include "DesignSystem/tokens/Spring.h"

#include <optional>

namespace quendle {

// The animation the notch model changes a value in: a spring, or a timed curve.
// Views read it from the model while they handle the change.
struct NotchAnimation {
    enum class Curve { spring, linear, easeIn, easeOut, easeInOut };

    Curve curve = Curve::spring;
    double duration = 0; // seconds, for the timed curves
    DS::Spring spring;   // for `spring`
    std::optional<MotionPreset> preset;

    static NotchAnimation timed(Curve curve, double duration)
    {
        NotchAnimation a;
        a.curve = curve;
        a.duration = duration;
        return a;
    }
    static NotchAnimation springOf(const DS::Spring &spring, std::optional<MotionPreset> preset = std::nullopt)
    {
        NotchAnimation a;
        a.spring = spring;
        a.duration = spring.response;
        a.preset = preset;
        return a;
    }

    friend bool operator==(const NotchAnimation &, const NotchAnimation &) = default;
};

} // namespace quendle
