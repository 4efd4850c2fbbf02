#include "WembrelCore/agents/AgentSessionGroups.h"

#include <algorithm>

namespace quendle {

AgentSessionGroups AgentSessionGroups::make(const QList<AgentTimeline::Session> &sessions, const QDateTime &now,
                                            const QTimeZone &zone)
{
    AgentSessionGroups groups;
    const QDate today = now.toTimeZone(zone).date();
    for (const AgentTimeline::Session &session : sessions) {
        switch (session.state()) {
        case AgentTimeline::State::working: groups.working.append(session); break;
        case AgentTimeline::State::needsYou: groups.needsYou.append(session); break;
        case AgentTimeline::State::finished:
            if (session.steps.last().at.toTimeZone(zone).date() == today)
                groups.finishedToday.append(session);
            break;
        }
    }
    auto oldestFirst = [](const AgentTimeline::Session &a, const AgentTimeline::Session &b) { return a.since() < b.since(); };
    auto newestFirst = [](const AgentTimeline::Session &a, const AgentTimeline::Session &b) { return a.since() > b.since(); };
    std::stable_sort(groups.needsYou.begin(), groups.needsYou.end(), oldestFirst);
    std::stable_sort(groups.working.begin(), groups.working.end(), newestFirst);
    std::stable_sort(groups.finishedToday.begin(), groups.finishedToday.end(), newestFirst);
    return groups;
}

AIChip AIChips::effective(AIChip chip, int needsYou)
{
    return chip == AIChip::needsYou && needsYou == 0 ? AIChip::sessions : chip;
}

QString AgentSessionNaming::project(const std::optional<QString> &path, const QString &folder,
                                    const QList<KnownProject> &projects)
{
    if (!path || !path->startsWith(QLatin1Char('/')))
        return folder;
    const KnownProject *best = nullptr;
    for (const KnownProject &known : projects) {
        const bool contains = *path == known.path || path->startsWith(known.path + QLatin1Char('/'));
        if (contains && (!best || known.path.size() > best->path.size()))
            best = &known;
    }
    return best ? best->name : folder;
}

} // namespace quendle
