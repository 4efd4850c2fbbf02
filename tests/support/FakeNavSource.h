#pragma once

#include "Wembrel/navigation/NavSource.h"

namespace quendle {

// A navigation driver whose state tests set by hand.
class FakeNavSource : public NavSource {
public:
    NavState state;

    NavState navState() const override { return state; }

    // Starts a navigation the way the notch model does: new epoch, spec, target
    // and progress at the opposite end, then (by the caller) the key change.
    void begin(const NavSpec &spec)
    {
        state.epoch += 1;
        state.spec = spec;
        state.target = spec.reverse ? 0 : 1;
        state.progress = spec.reverse ? 1 : 0;
        emit navStateChanged();
    }
    void setProgress(double p)
    {
        state.progress = p;
        emit navStateChanged();
    }
    void settle()
    {
        state.settled = state.epoch;
        state.progress = state.target;
        emit navStateChanged();
    }
};

} // namespace quendle
