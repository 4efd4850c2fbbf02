#pragma once

#include "WembrelCore/foundation/DistantPast.h"
#include "WembrelCore/foundation/EnumNames.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace quendle {

enum class AgentStepKind { edit, write, read, search, command, test, build, install, git, web, agent, plan, tool };

template <>
struct EnumNames<AgentStepKind> {
    static constexpr std::array<std::pair<AgentStepKind, std::string_view>, 13> items{{
        {AgentStepKind::edit, "edit"},
        {AgentStepKind::write, "write"},
        {AgentStepKind::read, "read"},
        {AgentStepKind::search, "search"},
        {AgentStepKind::command, "command"},
        {AgentStepKind::test, "test"},
        {AgentStepKind::build, "build"},
        {AgentStepKind::install, "install"},
        {AgentStepKind::git, "git"},
        {AgentStepKind::web, "web"},
        {AgentStepKind::agent, "agent"},
        {AgentStepKind::plan, "plan"},
        {AgentStepKind::tool, "tool"},
    }};
};

// One tool step of an agent.
struct AgentStep {
    AgentStepKind kind = AgentStepKind::tool;
    std::optional<QString> subject;
    QDateTime at;
    std::optional<QString> id;
    std::optional<bool> failed;
    friend bool operator==(const AgentStep &, const AgentStep &) = default;
};

namespace AgentStepExtractor {

// One fact read from a transcript line.
struct Event {
    struct Tool {
        AgentStep step;
        friend bool operator==(const Tool &, const Tool &) = default;
    };
    struct Results {
        QStringList ids;
        std::optional<bool> failed;
        friend bool operator==(const Results &, const Results &) = default;
    };
    struct Reply {
        QDateTime at;
        friend bool operator==(const Reply &, const Reply &) = default;
    };
    struct Context {
        qint64 tokens = 0;
        std::optional<qint64> window;
        std::optional<QString> model;
        friend bool operator==(const Context &, const Context &) = default;
    };

    std::variant<Tool, Results, Reply, Context> value;

    static Event tool(AgentStep step) { return {Tool{std::move(step)}}; }
    static Event results(QStringList ids, std::optional<bool> failed) { return {Results{std::move(ids), failed}}; }
    static Event reply(QDateTime at) { return {Reply{std::move(at)}}; }
    static Event context(qint64 tokens, std::optional<qint64> window, std::optional<QString> model)
    {
        return {Context{tokens, window, std::move(model)}};
    }

    friend bool operator==(const Event &, const Event &) = default;
};

} // namespace AgentStepExtractor

// The rolling step feed of one session.
struct SessionSteps {
    static constexpr int cap = 10;
    static constexpr int pendingCap = 8;

    QList<AgentStep> steps;
    QList<AgentStep> pending;
    std::optional<qint64> contextTokens;
    std::optional<qint64> contextWindow;
    std::optional<QString> model;
    QDateTime updated = distantPast();

    void apply(const AgentStepExtractor::Event &event);

    std::optional<AgentStep> last() const;
    std::optional<AgentStep> waitingOn() const;
    std::optional<int> contextPercent() const;

    friend bool operator==(const SessionSteps &, const SessionSteps &) = default;
};

// The step feeds of the most recently active sessions, least recently updated first in `order`.
struct AgentStepIndex {
    static constexpr int cap = 24;

    QHash<QString, SessionSteps> sessions;
    QStringList order;

    void apply(const QList<AgentStepExtractor::Event> &events, const QString &session);
    void replace(const QString &session, const SessionSteps &with);
    void reset(const QString &session);
    void clear();
    std::optional<SessionSteps> operator[](const QString &session) const;

    friend bool operator==(const AgentStepIndex &, const AgentStepIndex &) = default;

private:
    void evict();
};

} // namespace quendle
