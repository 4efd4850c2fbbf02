#pragma once

#include "Wembrel/events/ResumeSignal.h"

namespace quendle {

struct FakeResumeSignal : ResumeSignal {
    void wake() const { resumed(); }
};

} // namespace quendle
