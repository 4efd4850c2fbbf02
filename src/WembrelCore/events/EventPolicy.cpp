#include "WembrelCore/events/EventPolicy.h"

namespace quendle::EventPolicy {

const QSet<QString> &copyKinds()
{
    static const QSet<QString> kinds{QStringLiteral("toolbox.detect"), QStringLiteral("clipboard.copied")};
    return kinds;
}

EventDecision decide(const AppEvent &event, const EventState &state, const EventSettings &settings,
                     const QDateTime &now)
{
    using Reason = EventDecision::DropReason;
    if (event.isPrivate)
        return EventDecision::drop(Reason::privateContent);
    if (!settings.enabled)
        return EventDecision::drop(Reason::disabled);
    if (copyKinds().contains(event.kind) && !event.ignoresCopyMode) {
        switch (settings.copyMode) {
        case CopyToastMode::actionable:
            if (event.kind == u"clipboard.copied" || event.isPlainCopy)
                return EventDecision::drop(Reason::disabled);
            break;
        case CopyToastMode::all:
            break;
        case CopyToastMode::off:
            return EventDecision::drop(Reason::disabled);
        }
    }
    if (settings.quietHolds())
        return EventDecision::recordOnly();

    const auto last = state.lastShown.constFind(EventState::entryKey(event.kind, event.coalesceKey));
    const bool hasLast = last != state.lastShown.constEnd();
    // Negative when the last showing is dated after now: that counts as inside every window.
    const double since = hasLast ? double(last->msecsTo(now)) / 1000.0 : 0;

    if (state.visible && state.visible->kind == event.kind && state.visible->key == event.coalesceKey
        && settings.coalesceWindow > 0 && hasLast && settings.coalesceWindow > since)
        return EventDecision::coalesce(state.visible->count + 1);
    if (!settings.timeSensitive && settings.rateLimit > 0 && hasLast && settings.rateLimit > since)
        return EventDecision::recordOnly();
    return EventDecision::show(settings.style, settings.duration);
}

} // namespace quendle::EventPolicy
