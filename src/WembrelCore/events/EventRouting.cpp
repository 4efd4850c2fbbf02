#include "WembrelCore/events/EventRouting.h"

namespace quendle {

QString EventKey::derive(const std::optional<QString> &explicitKey, const std::optional<QString> &project,
                         const std::optional<QString> &title, const std::optional<QString> &body)
{
    if (explicitKey)
        return *explicitKey;
    if (project)
        return *project;
    return title.value_or(QString()) + u'|' + body.value_or(QString());
}

QSet<EventEffect> EventRouting::effects(const EventDecision &decision, bool keepsHistory)
{
    QSet<EventEffect> out;
    switch (decision.kind) {
    case EventDecision::Kind::drop:
        return out;
    case EventDecision::Kind::coalesce:
        out = {EventEffect::update, EventEffect::deliverExternal};
        break;
    case EventDecision::Kind::show:
        out = {EventEffect::present, EventEffect::deliverExternal};
        break;
    case EventDecision::Kind::recordOnly:
        break;
    }
    if (keepsHistory)
        out.insert(EventEffect::record);
    return out;
}

} // namespace quendle
