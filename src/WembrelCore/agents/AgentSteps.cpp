#include "WembrelCore/agents/AgentSteps.h"

#include <cmath>

namespace quendle {

void SessionSteps::apply(const AgentStepExtractor::Event &event)
{
    using Event = AgentStepExtractor::Event;
    if (const auto *tool = std::get_if<Event::Tool>(&event.value)) {
        steps.append(tool->step);
        while (steps.size() > cap)
            steps.removeFirst();
        if (tool->step.id) {
            pending.append(tool->step);
            while (pending.size() > pendingCap)
                pending.removeFirst();
        }
        if (tool->step.at > updated)
            updated = tool->step.at;
    } else if (const auto *results = std::get_if<Event::Results>(&event.value)) {
        auto matches = [&](const AgentStep &step) { return step.id && results->ids.contains(*step.id); };
        pending.removeIf(matches);
        if (results->failed) {
            for (AgentStep &step : steps) {
                if (matches(step))
                    step.failed = results->failed;
            }
        }
    } else if (const auto *reply = std::get_if<Event::Reply>(&event.value)) {
        pending.clear();
        if (reply->at > updated)
            updated = reply->at;
    } else if (const auto *context = std::get_if<Event::Context>(&event.value)) {
        contextTokens = context->tokens;
        if (context->window)
            contextWindow = context->window;
        if (context->model)
            model = context->model;
    }
}

std::optional<AgentStep> SessionSteps::last() const
{
    return steps.isEmpty() ? std::nullopt : std::optional<AgentStep>(steps.last());
}

std::optional<AgentStep> SessionSteps::waitingOn() const
{
    return pending.isEmpty() ? std::nullopt : std::optional<AgentStep>(pending.last());
}

std::optional<int> SessionSteps::contextPercent() const
{
    if (!contextTokens || *contextTokens <= 0)
        return std::nullopt;
    const qint64 tokens = *contextTokens;
    const qint64 window = contextWindow ? *contextWindow : (tokens <= 200000 ? 200000 : 1000000);
    if (window <= 0)
        return std::nullopt;
    const double percent = std::round(double(tokens) / double(window) * 100.0);
    return int(std::min(percent, 100.0));
}

void AgentStepIndex::apply(const QList<AgentStepExtractor::Event> &events, const QString &session)
{
    if (events.isEmpty())
        return;
    SessionSteps feed = sessions.value(session);
    for (const auto &event : events)
        feed.apply(event);
    sessions.insert(session, feed);
    order.removeAll(session);
    order.append(session);
    evict();
}

void AgentStepIndex::replace(const QString &session, const SessionSteps &with)
{
    reset(session);
    sessions.insert(session, with);
    order.append(session);
    evict();
}

void AgentStepIndex::reset(const QString &session)
{
    sessions.remove(session);
    order.removeAll(session);
}

void AgentStepIndex::clear()
{
    sessions.clear();
    order.clear();
}

std::optional<SessionSteps> AgentStepIndex::operator[](const QString &session) const
{
    const auto it = sessions.constFind(session);
    return it == sessions.constEnd() ? std::nullopt : std::optional<SessionSteps>(*it);
}

void AgentStepIndex::evict()
{
    while (order.size() > cap)
        sessions.remove(order.takeFirst());
}

} // namespace quendle
