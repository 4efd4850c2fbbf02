#include "WembrelCore/events/EventSettings.h"

#include "WembrelCore/clipboard/ClipboardKeys.h"
#include "WembrelCore/events/EventCatalog.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <algorithm>

namespace quendle {

EventSettings SettingsStore::eventSettings(const QString &kind, std::optional<double> callerDuration)
{
    const EventKindSpec row = EventCatalog::spec(kind);
    EventSettings out;
    out.style = effectiveEventStyle(kind);

    const SettingKey<double> ownDuration = Keys::eventDuration(kind);
    if (hasValue(ownDuration))
        out.duration = value(ownDuration);
    else if (callerDuration)
        out.duration = *callerDuration;
    else if (row.defaultDuration == 6)
        out.duration = value(Keys::alertDuration);
    else
        out.duration = row.defaultDuration;

    out.enabled = alertEnabled(kind);
    out.timeSensitive = value(Keys::eventTimeSensitive(kind));
    out.rateLimit = value(Keys::eventRateLimit(kind));
    out.coalesceWindow = hasValue(Keys::eventsCoalesceSec) ? value(Keys::eventsCoalesceSec) : row.coalesceWindow;
    // NaN durations fall to the floor too.
    out.duration = std::min(out.duration >= 1 ? out.duration : 1.0, 60.0);
    out.copyMode = value(Keys::copyToastMode);
    out.quietSilences = value(Keys::respectFocus);
    out.quietOn = value(Keys::quietMode);
    return out;
}

} // namespace quendle
