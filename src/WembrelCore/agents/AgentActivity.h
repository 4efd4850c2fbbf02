#pragma once

#include <QDateTime>

#include <optional>
#include <variant>

namespace quendle {

// Where a coding agent stands: working since, finished at (after a duration), stuck since, or idle.
struct AgentPhase {
    struct Working { QDateTime since; friend bool operator==(const Working &, const Working &) = default; };
    struct Finished {
        QDateTime at;
        double duration = 0;
        friend bool operator==(const Finished &, const Finished &) = default;
    };
    struct Stuck { QDateTime since; friend bool operator==(const Stuck &, const Stuck &) = default; };
    struct Idle { friend bool operator==(const Idle &, const Idle &) = default; };

    std::variant<Idle, Working, Finished, Stuck> value = Idle{};

    bool isIdle() const { return std::holds_alternative<Idle>(value); }
    friend bool operator==(const AgentPhase &, const AgentPhase &) = default;
};

// The phase tracker of one coding agent, fed the transcript's last write and the process's liveness.
struct AgentActivity {
    double workingWindow = 0;
    double finishAfter = 0;
    double stuckAfter = 0;
    AgentPhase phase;

    AgentActivity() = default;
    AgentActivity(double workingWindow, double finishAfter, double stuckAfter)
        : workingWindow(workingWindow), finishAfter(finishAfter), stuckAfter(stuckAfter)
    {
    }

    // The new phase when it changed, else none.
    std::optional<AgentPhase> observe(const std::optional<QDateTime> &lastWrite, bool processAlive, const QDateTime &now);
    bool isForgettable(const QDateTime &lastWrite, const QDateTime &now) const;

    friend bool operator==(const AgentActivity &, const AgentActivity &) = default;
};

} // namespace quendle
