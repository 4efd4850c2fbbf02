#pragma once

#include <optional>

#include "WembrelCore/motion/MotionPreset.h"
#include "DesignSystem/tokens/Spring.h"

namespace quendle::DS::Motion {

// The speed factor callers pass on; nothing in the app changes it, so it stays 1.
extern double debugSpeed;

// The damping fraction of a spring made from a motion's bounce.
double dampingFraction(double bounce);
// The spring of a motion with the given duration and bounce, played at a speed.
Spring spring(double duration, double bounce, double speed);
// Every animation of the interface: the preset's spring, reduced when asked.
Spring animation(MotionPreset preset, bool reduceMotion, double speed);
// The same at the current debugSpeed.
Spring current(MotionPreset preset, bool reduceMotion);

namespace Live {
// The spring of live numbers: response 0.4 s, critically damped.
inline constexpr Spring animation{0.4, 1.0, 0, 1.0};
inline constexpr double ring = 0.05;
// Whether a live number's change from `from` to `to` is animated.
bool animates(std::optional<double> from, double to, double threshold, bool entered);
} // namespace Live

} // namespace quendle::DS::Motion
