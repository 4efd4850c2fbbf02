#pragma once

#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/keepawake/KeepAwakeRecords.h"

#include <functional>
#include <optional>

namespace quendle {

// Whether a coding agent is in the middle of a turn, from the session timeline.
namespace AgentTurnGate {

// "claude" and "codex" to the agent names the timeline uses.
std::optional<QString> agent(const QString &forLabel);
bool turnActive(const AgentTimeline &timeline, const QString &agent, const QString &folder,
                const std::optional<QDateTime> &processStart);
// Keeps the workloads the gate answers true or nothing for; only false removes one.
QList<Workload> filter(const QList<Workload> &workloads, const std::function<std::optional<bool>(const Workload &)> &gate);
// The timeline's name of a folder: letters, digits, ".", "_", "-" and single
// spaces, at most 80 characters; "session" names nothing.
QString normalizedName(const QString &text);

} // namespace AgentTurnGate

} // namespace quendle
