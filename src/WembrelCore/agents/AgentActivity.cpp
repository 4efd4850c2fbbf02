#include "WembrelCore/agents/AgentActivity.h"

#include <algorithm>

namespace quendle {

std::optional<AgentPhase> AgentActivity::observe(const std::optional<QDateTime> &lastWrite, bool processAlive,
                                                 const QDateTime &now)
{
    AgentPhase next = phase;
    if (!lastWrite) {
        if (phase.isIdle() || !processAlive)
            next = AgentPhase{AgentPhase::Idle{}};
    } else {
        const double age = double(lastWrite->msecsTo(now)) / 1000.0;
        if (age <= workingWindow) {
            if (!std::holds_alternative<AgentPhase::Working>(phase.value))
                next = AgentPhase{AgentPhase::Working{*lastWrite}};
        } else if (const auto *working = std::get_if<AgentPhase::Working>(&phase.value)) {
            if (age >= finishAfter) {
                const double spell = double(working->since.msecsTo(*lastWrite)) / 1000.0;
                next = AgentPhase{AgentPhase::Finished{*lastWrite, std::max(0.0, spell)}};
            }
        } else if (std::holds_alternative<AgentPhase::Finished>(phase.value)) {
            if (!processAlive)
                next = AgentPhase{AgentPhase::Idle{}};
            else if (age >= stuckAfter)
                next = AgentPhase{AgentPhase::Stuck{*lastWrite}};
        } else if (std::holds_alternative<AgentPhase::Stuck>(phase.value)) {
            if (!processAlive)
                next = AgentPhase{AgentPhase::Idle{}};
        }
    }
    if (next == phase)
        return std::nullopt;
    phase = next;
    return next;
}

bool AgentActivity::isForgettable(const QDateTime &lastWrite, const QDateTime &now) const
{
    return phase.isIdle() && double(lastWrite.msecsTo(now)) / 1000.0 > 3600;
}

} // namespace quendle
