#pragma once

#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/keepawake/KeepAwakeSession.h"
#include "WembrelCore/keepawake/LidChoice.h"
#include "WembrelCore/keepawake/WorkloadRule.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace quendle {

// How the closed-lid helper stands, as the app last learned it.
enum class HelperState { unknown, notInstalled, needsUpdate, needsRepair, unreachable, installing, ready };

namespace HelperStates {
// The user must approve an install or a repair.
constexpr bool needsApproval(HelperState s)
{
    return s == HelperState::notInstalled || s == HelperState::needsUpdate || s == HelperState::needsRepair
        || s == HelperState::unreachable;
}
// An installed helper must be replaced.
constexpr bool mustReplace(HelperState s) { return s == HelperState::needsUpdate || s == HelperState::needsRepair; }
} // namespace HelperStates

// What the agents and builds are doing.
struct KeepAwakeAgents {
    struct Working {
        WorkloadKind kind = WorkloadKind::agent;
        QString label;
        friend bool operator==(const Working &, const Working &) = default;
    };
    struct Winding { QDateTime until; friend bool operator==(const Winding &, const Winding &) = default; };
    struct Idle { friend bool operator==(const Idle &, const Idle &) = default; };

    std::variant<Idle, Working, Winding> value = Idle{};
    friend bool operator==(const KeepAwakeAgents &, const KeepAwakeAgents &) = default;
};

// Why the rules keep the machine awake.
struct KeepAwakeReason {
    struct Workload {
        WorkloadKind kind = WorkloadKind::agent;
        QString label;
        friend bool operator==(const Workload &, const Workload &) = default;
    };
    struct App { QString bundleID; friend bool operator==(const App &, const App &) = default; };
    struct Winding { QDateTime until; friend bool operator==(const Winding &, const Winding &) = default; };
    struct ExternalDisplay { friend bool operator==(const ExternalDisplay &, const ExternalDisplay &) = default; };
    struct Power { friend bool operator==(const Power &, const Power &) = default; };

    std::variant<Workload, App, Winding, ExternalDisplay, Power> value;
    friend bool operator==(const KeepAwakeReason &, const KeepAwakeReason &) = default;
};

// The automatic rules' answer.
struct KeepAwakeRuleState {
    struct Paused {
        KeepAwakeGuard guard = KeepAwakeGuard::hot;
        friend bool operator==(const Paused &, const Paused &) = default;
    };
    struct Awake { KeepAwakeReason reason; friend bool operator==(const Awake &, const Awake &) = default; };
    struct Off { friend bool operator==(const Off &, const Off &) = default; };
    struct Waiting { friend bool operator==(const Waiting &, const Waiting &) = default; };

    std::variant<Off, Paused, Awake, Waiting> value = Off{};
    friend bool operator==(const KeepAwakeRuleState &, const KeepAwakeRuleState &) = default;
};

// The snapshot of the world that the automatic rules look at.
struct KeepAwakeRuleInputs {
    KeepAwakeAgents agents;
    QSet<QString> runningApps;
    bool onPower = false;
    bool externalDisplay = false;
    std::optional<KeepAwakeGuard> guardStop;
    friend bool operator==(const KeepAwakeRuleInputs &, const KeepAwakeRuleInputs &) = default;
};

struct KeepAwakeLogEntry;

// What happened while the lid was closed, shown once it opens.
struct KeepAwakeRecap {
    enum class Kind { lidClosed, keptRunning, finished, stopped, slept };
    struct Row {
        QDateTime time;
        Kind kind = Kind::lidClosed;
        QString text;
        friend bool operator==(const Row &, const Row &) = default;
    };
    static constexpr int maxRows = 4;
    // The shortest closed time, in seconds, that gets a recap.
    static constexpr double minClosed = 60;

    // Clock time of a date as the user reads it (zone and 12/24-hour setting).
    using ClockText = std::function<QString(const QDateTime &)>;

    QDateTime closedAt;
    QDateTime openedAt;
    QList<Row> rows;
    QString summary;

    // From the keep-awake log; none without a named closing of the lid at least a minute before.
    static std::optional<KeepAwakeRecap> build(const QList<KeepAwakeLogEntry> &entries, const QDateTime &openedAt,
                                               const ClockText &clock);

    friend bool operator==(const KeepAwakeRecap &, const KeepAwakeRecap &) = default;
};

// The snapshot the keep-awake planner, status and ear decide on.
struct KeepAwakeInputs {
    LidChoice choice = LidChoice::sleepNormally;
    std::optional<KeepAwakeSession> manual;
    KeepAwakeRuleState rule;
    std::optional<QDateTime> ruleSince;
    std::optional<QString> who;
    std::optional<StayHold> stay;
    bool away = false;
    HelperState helper = HelperState::unknown;
    std::optional<StopReason> lidGuard;
    bool lidClosed = false;
    std::optional<KeepAwakeStop> stopped;
    std::optional<KeepAwakeRecap> recap;
    bool allowDisplaySleep = false;
    bool sleepBlocked = false;
    std::optional<QString> sleepNote;

    // While the user steps away the lid follows "sleep when done" and no stay hold counts.
    KeepAwakeInputs steppingAway(bool away) const;

    friend bool operator==(const KeepAwakeInputs &, const KeepAwakeInputs &) = default;
};

} // namespace quendle
