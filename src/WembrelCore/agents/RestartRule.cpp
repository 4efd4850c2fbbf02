#include "WembrelCore/agents/RestartRule.h"

#include "WembrelCore/agents/ResumeCommand.h"
#include "WembrelCore/foundation/DistantPast.h"

#include <algorithm>
#include <cmath>

namespace quendle {

namespace RestartRule {

QStringList stopped(const QList<AgentTimeline::Session> &sessions, const QHash<QString, QDateTime> &lastActivity,
                    const QDateTime &boot)
{
    struct Hit {
        QString id;
        QDateTime last;
    };
    QList<Hit> hits;
    for (const AgentTimeline::Session &session : sessions) {
        if (!session.steps.isEmpty() && session.steps.last().state == AgentTimeline::State::finished)
            continue;
        const QDateTime a = session.steps.isEmpty() ? distantPast() : session.steps.last().at;
        const QDateTime b = lastActivity.value(session.id, distantPast());
        const QDateTime last = std::max(a, b);
        if (last < boot && double(last.msecsTo(boot)) / 1000.0 <= window)
            hits.append({session.id, last});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &x, const Hit &y) { return x.last > y.last; });
    QStringList ids;
    for (const Hit &hit : hits)
        ids.append(hit.id);
    return ids;
}

AgentTimeline::State wasState(const AgentTimeline::Session &session)
{
    if (session.steps.isEmpty())
        return AgentTimeline::State::working;
    for (qsizetype i = session.steps.size() - 1; i >= 0; --i) {
        if (session.steps.at(i).state != AgentTimeline::State::finished)
            return session.steps.at(i).state;
    }
    return AgentTimeline::State::finished;
}

bool cardVisible(const QStringList &ids, const QSet<QString> &resumed, const QDateTime &boot, const QDateTime &now)
{
    if (double(boot.msecsTo(now)) / 1000.0 >= cardLifetime || ids.isEmpty())
        return false;
    return std::any_of(ids.cbegin(), ids.cend(), [&](const QString &id) { return !resumed.contains(id); });
}

bool sameBoot(double a, double b)
{
    return std::fabs(a - b) <= 60;
}

QList<AgentTimeline::Session> openAtLoad(AgentTimeline &timeline, const QDateTime &now)
{
    timeline.prune(now);
    QList<AgentTimeline::Session> open;
    for (const AgentTimeline::Session &session : timeline.sessions) {
        if (session.state() != AgentTimeline::State::finished)
            open.append(session);
    }
    timeline.closeStale(now, staleAfter);
    return open;
}

std::optional<Check> check(qint64 bootTime, double storedBoot, const QStringList &storedIDs,
                           const QList<AgentTimeline::Session> &openAtLoad, const AgentTimeline &timeline)
{
    if (bootTime <= 0)
        return std::nullopt;
    Check out;
    out.boot = double(bootTime);
    out.newBoot = !sameBoot(storedBoot, out.boot);
    if (out.newBoot) {
        out.candidates = openAtLoad;
    } else {
        const QSet<QString> stored(storedIDs.cbegin(), storedIDs.cend());
        for (const AgentTimeline::Session &session : timeline.sessions) {
            if (stored.contains(session.id))
                out.candidates.append(session);
        }
    }
    for (const AgentTimeline::Session &session : out.candidates)
        out.ids.insert(session.id);
    if (!out.newBoot && out.candidates.isEmpty())
        return std::nullopt;
    return out;
}

} // namespace RestartRule

std::optional<ResumePlan> ResumePlan::make(const QString &agent, const QString &sessionID,
                                           const std::optional<QString> &folder,
                                           const std::function<bool(const QString &)> &exists)
{
    const auto words = ResumeCommand::words(agent, sessionID);
    if (!words)
        return std::nullopt;
    if (folder && folder->startsWith(QLatin1Char('/')) && exists && exists(*folder))
        return ResumePlan{Terminal{*folder, *words}};
    return ResumePlan{Copy{words->join(QLatin1Char(' '))}};
}

} // namespace quendle
