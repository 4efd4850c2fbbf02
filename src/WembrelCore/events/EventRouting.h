#pragma once

#include "WembrelCore/events/EventDecision.h"

#include <QSet>
#include <QString>

#include <optional>

namespace quendle {

// What the central delivery does for a decision.
enum class EventEffect { record, present, update, deliverExternal };

inline size_t qHash(EventEffect effect, size_t seed = 0) { return ::qHash(int(effect), seed); }

namespace EventKey {
// The explicit key, else the project, else title + "|" + body. An empty
// explicit key or project still counts as given.
QString derive(const std::optional<QString> &explicitKey, const std::optional<QString> &project,
               const std::optional<QString> &title, const std::optional<QString> &body);
} // namespace EventKey

namespace EventRouting {
// A dropped event has no effect; every other one is recorded when its kind keeps history.
QSet<EventEffect> effects(const EventDecision &decision, bool keepsHistory);
} // namespace EventRouting

} // namespace quendle
