#pragma once

namespace quendle {

// Lets continuous pointer handlers act at most once per interval on the animation
// clock: it holds the time of the last accepted event.
class FrameThrottle {
public:
    static constexpr double interval = 1.0 / 120.0;

    // True (and remembers `now`) when at least `interval` passed since the last
    // accepted time.
    bool accept(double now)
    {
        if (now - last < interval)
            return false;
        last = now;
        return true;
    }

    double last = 0;
};

} // namespace quendle
