#pragma once

#include "WembrelCore/events/EventStyle.h"

namespace quendle {

// What happens to one module event.
struct EventDecision {
    enum class Kind { drop, coalesce, show, recordOnly };
    enum class DropReason { disabled, privateContent };

    Kind kind = Kind::recordOnly;
    DropReason reason = DropReason::disabled; // for drop
    int count = 0;                            // for coalesce
    EventStyle style = EventStyle::card;      // for show
    double duration = 0;                      // for show, seconds

    static EventDecision drop(DropReason reason) { return {Kind::drop, reason, 0, EventStyle::card, 0}; }
    static EventDecision coalesce(int count) { return {Kind::coalesce, DropReason::disabled, count, EventStyle::card, 0}; }
    static EventDecision show(EventStyle style, double duration)
    {
        return {Kind::show, DropReason::disabled, 0, style, duration};
    }
    static EventDecision recordOnly() { return {}; }

    friend bool operator==(const EventDecision &, const EventDecision &) = default;
};

} // namespace quendle
