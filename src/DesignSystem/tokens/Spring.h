#pragma once

namespace quendle::DS {

// A spring animation by response (seconds) and damping fraction, played at a speed.
// progress() is its easing curve, the unit step response: 0 at the start,
// settling at 1. (Qt 6.4's spline easing curves corrupt memory with many
// segments, so animations evaluate the spring directly on the shared clock.)
struct Spring {
    double response = 0.5;
    double dampingFraction = 1.0;
    double blendDuration = 0;
    double speed = 1.0;

    double progress(double seconds) const;
    // Seconds until the spring stays within 0.1 % of its target, at its speed.
    double settlingDuration() const;

    friend bool operator==(const Spring &, const Spring &) = default;
};

} // namespace quendle::DS
