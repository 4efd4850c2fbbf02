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
