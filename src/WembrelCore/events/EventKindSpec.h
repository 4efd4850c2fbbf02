#pragma once

#include "WembrelCore/events/EventStyle.h"

#include <QString>

namespace quendle {

// What one event kind does while the user has changed nothing.
struct EventKindSpec {
    QString id;
    EventStyle defaultStyle = EventStyle::card;
    double defaultDuration = 0;
    double coalesceWindow = 0;
    double rateLimit = 0;
    bool timeSensitive = false;

    friend bool operator==(const EventKindSpec &, const EventKindSpec &) = default;
};

} // namespace quendle
