#pragma once

#include "WembrelCore/foundation/DistantPast.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

enum class AgentStepKind { edit, write, read, search, command, test, build, install, git, web, agent, plan, tool };

// One tool step of an agent.
struct AgentStep {
    AgentStepKind kind = AgentStepKind::tool;
    std::optional<QString> subject;
    QDateTime at;
    std::optional<QString> id;
    std::optional<bool> failed;
    friend bool operator==(const AgentStep &, const AgentStep &) = default;
};

// The rolling step feed of one session.
struct SessionSteps {
    QList<AgentStep> steps;
    QList<AgentStep> pending;
    std::optional<qint64> contextTokens;
    std::optional<qint64> contextWindow;
    std::optional<QString> model;
    QDateTime updated = distantPast();
    friend bool operator==(const SessionSteps &, const SessionSteps &) = default;
};

// The step feeds per session, with the session ids in order of use.
struct AgentStepIndex {
    QHash<QString, SessionSteps> sessions;
    QStringList order;
    friend bool operator==(const AgentStepIndex &, const AgentStepIndex &) = default;
};

// The read position of one JSON-lines file.
struct TailState {
    quint64 inode = 0;
    quint64 offset = 0;
    quint64 size = 0;
    bool skipping = false;
    friend bool operator==(const TailState &, const TailState &) = default;
};

namespace CodexParser {

struct Totals {
    qint64 input = 0;
    qint64 cached = 0;
    qint64 output = 0;
    qint64 reasoning = 0;
    friend bool operator==(const Totals &, const Totals &) = default;
};

// One stored rate-limit window of a Codex transcript.
struct StoredWindow {
    QString id;
    double p = 0;
    std::optional<double> r;
    std::optional<int> m;
    friend bool operator==(const StoredWindow &, const StoredWindow &) = default;
};

// Per-file parser state, owned by the caller.
struct State {
    std::optional<QString> sessionID;
    std::optional<QString> cwd;
    std::optional<QString> model;
    Totals last;
    QList<StoredWindow> limits;
    std::optional<QDateTime> limitsAt;
    friend bool operator==(const State &, const State &) = default;
};

} // namespace CodexParser

} // namespace quendle
