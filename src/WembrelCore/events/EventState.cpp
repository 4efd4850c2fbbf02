#include "WembrelCore/events/EventState.h"

namespace quendle {

void EventState::didShow(const AppEvent &event)
{
    visible = Visible{event.kind, event.coalesceKey, 1};
    lastShown.insert(entryKey(event.kind, event.coalesceKey), event.date);
}

int EventState::didCoalesce(const AppEvent &event)
{
    if (!visible)
        return 1;
    if (visible->kind != event.kind || visible->key != event.coalesceKey)
        return visible->count;
    lastShown.insert(entryKey(event.kind, event.coalesceKey), event.date);
    visible->count += 1;
    return visible->count;
}

void EventState::forgetOlderThan(const QDateTime &now, double horizon)
{
    lastShown.removeIf([&](const auto &entry) {
        const double age = double(entry.value().msecsTo(now)) / 1000.0;
        return age >= horizon;
    });
}

} // namespace quendle
