// "ai-limit-alerts.json" as the app reads it back.
#include "FuzzSupport.h"

#include "WembrelCore/agents/UsageLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace quendle;
    if (const auto tracker = LimitAlertTracker::fromJson(fuzz::bytes(data, size))) {
        // What was read survives a save and a read.
        const auto again = LimitAlertTracker::fromJson(tracker->toJson());
        fuzz::require(again.has_value() && again->states.keys().size() == tracker->states.keys().size());
    }
    return 0;
}
