#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace quendle {

struct Workload;

// What the coding-agent feature tells other features about agents at work;
// it offers this as a service for the whole run.
class AgentTurns {
public:
    virtual ~AgentTurns() = default;

    // "session:" and the root transcript of each session working now.
    virtual QSet<QString> runningAgentKeys() = 0;
    // Whether an agent is in a turn for a keep-awake rule; none when it cannot tell.
    virtual std::optional<bool> agentTurnActive(const Workload &workload) const = 0;
};

} // namespace quendle
