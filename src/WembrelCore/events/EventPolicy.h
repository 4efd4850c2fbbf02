#pragma once

#include "WembrelCore/events/AppEvent.h"
#include "WembrelCore/events/EventDecision.h"
#include "WembrelCore/events/EventSettings.h"
#include "WembrelCore/events/EventState.h"

#include <QSet>

namespace quendle::EventPolicy {

// The two copy-confirmation kinds the copy toast mode governs.
const QSet<QString> &copyKinds();

// The longest coalesce window or rate limit any kind can have, in seconds;
// memory older than this can no longer change a decision.
inline constexpr double longestWindow = 300;

// Drop, merge, show or record only. Pure: changes nothing.
EventDecision decide(const AppEvent &event, const EventState &state, const EventSettings &settings,
                     const QDateTime &now);

} // namespace quendle::EventPolicy
