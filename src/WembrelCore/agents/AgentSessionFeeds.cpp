#include "WembrelCore/agents/AgentSessionFeeds.h"

#include "WembrelCore/agents/RestartRule.h"

#include <algorithm>

namespace quendle::AgentSessionFeeds {

QSet<QString> stepSessionIDs(const QList<AgentTimeline::Session> &restart, const AgentSessionGroups &groups,
                             const std::optional<QString> &selected)
{
    const int take = selected ? backfillSessions - 1 : backfillSessions;
    QSet<QString> ids;
    int taken = 0;
    for (const QList<AgentTimeline::Session> *list : {&restart, &groups.needsYou, &groups.working,
                                                        &groups.finishedToday}) {
        for (const AgentTimeline::Session &s : *list) {
            if (taken == take)
                break;
            ids.insert(s.id);
            ++taken;
        }
    }
    if (selected)
        ids.insert(*selected);
    return ids;
}

QList<AgentTimeline::Session> restartSessions(const QStringList &ids, const QSet<QString> &resumed,
                                              const QDateTime &boot, const QDateTime &now,
                                              const QList<AgentTimeline::Session> &timeline)
{
    QList<AgentTimeline::Session> out;
    if (!RestartRule::cardVisible(ids, resumed, boot, now))
        return out;
    for (const QString &id : ids) {
        const auto it = std::find_if(timeline.cbegin(), timeline.cend(),
                                     [&id](const AgentTimeline::Session &s) { return s.id == id; });
        if (it != timeline.cend())
            out.append(*it);
    }
    return out;
}

std::optional<AgentTimeline::Session> session(const QString &id, const QList<AgentTimeline::Session> &timeline,
                                              const QList<AgentHistoryEntry> &history)
{
    for (const AgentTimeline::Session &s : timeline) {
        if (s.id == id)
            return s;
    }
    for (const AgentHistoryEntry &e : history) {
        if (e.id != id)
            continue;
        AgentTimeline::Session s;
        s.id = e.id;
        s.agent = e.agent;
        s.project = e.project;
        s.branch = e.branch;
        s.path = e.path;
        s.steps = {{AgentTimeline::State::working, e.start}, {AgentTimeline::State::finished, e.end}};
        return s;
    }
    return std::nullopt;
}

} // namespace quendle::AgentSessionFeeds
