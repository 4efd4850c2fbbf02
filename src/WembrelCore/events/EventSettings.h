#pragma once

#include "WembrelCore/events/CopyToastMode.h"
#include "WembrelCore/events/EventStyle.h"

namespace quendle {

// The effective settings of one event kind at one moment: a snapshot.
struct EventSettings {
    bool enabled = true;
    EventStyle style = EventStyle::card;
    double duration = 6;
    bool timeSensitive = false;
    double rateLimit = 0;
    double coalesceWindow = 0;
    CopyToastMode copyMode = CopyToastMode::actionable;
    bool quietSilences = true;
    bool quietOn = false;

    // Quiet mode is on, respected, and the kind does not pass through it.
    bool quietHolds() const { return quietOn && quietSilences && !timeSensitive; }

    friend bool operator==(const EventSettings &, const EventSettings &) = default;
};

} // namespace quendle
