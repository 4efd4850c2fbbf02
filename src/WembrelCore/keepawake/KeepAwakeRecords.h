#pragma once

#include "ClosedLidKit/LidHoldRecords.h"
#include "WembrelCore/foundation/EnumNames.h"
#include "WembrelCore/keepawake/CPUSampler.h"
#include "WembrelCore/keepawake/WorkloadRule.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <variant>

namespace quendle {

struct Workload;

// When each coding-agent process was last busy, so an agent idle for five
// minutes no longer counts as working.
struct AgentCPUActivity {
    static constexpr double busyCPU = 1.0;
    static constexpr double window = 300.0;

    QHash<qint32, QDateTime> lastBusy;

    // A new agent process counts as busy from its first sighting.
    void note(const QList<Workload> &workloads, const QDateTime &now);
    bool recent(const Workload &workload, const QDateTime &now) const;

    friend bool operator==(const AgentCPUActivity &, const AgentCPUActivity &) = default;
};

// What automatic keep-awake does next.
struct AutoDecision {
    struct Hold {
        QString reason;
        friend bool operator==(const Hold &, const Hold &) = default;
    };
    struct ReleaseAfterGrace {
        QDateTime until;
        friend bool operator==(const ReleaseAfterGrace &, const ReleaseAfterGrace &) = default;
    };
    struct Release {
        bool workDone = true;
        friend bool operator==(const Release &, const Release &) = default;
    };
    struct None { friend bool operator==(const None &, const None &) = default; };

    std::variant<None, Hold, ReleaseAfterGrace, Release> value = None{};
    friend bool operator==(const AutoDecision &, const AutoDecision &) = default;
};

// Grace logic of the automatic keep-awake mode: hold while work runs, release
// a grace period after the last workload ends.
struct AutoModeController {
    double grace = 0;
    bool holding = false;
    std::optional<QDateTime> graceUntil;

    // A grace of zero or below counts as none.
    static AutoModeController withGrace(double grace) { return {grace > 0 ? grace : 0, false, std::nullopt}; }
    AutoDecision update(const QList<Workload> &active, const QDateTime &now);

    friend bool operator==(const AutoModeController &, const AutoModeController &) = default;
};

// One power assertion a process holds.
struct PowerAssertion {
    qint32 pid = 0;
    QString process;
    QString type;
    QString name;
    std::optional<QString> reason;
    std::optional<QDateTime> started;
    std::optional<double> timeLeft;
    bool on = false;
    std::optional<QString> path;
    bool regularApp = false;
    friend bool operator==(const PowerAssertion &, const PowerAssertion &) = default;
};

// The machine's heat, battery and charger facts the guardrails decide on.
struct GuardrailInput {
    ThermalLevel thermal = ThermalLevel::nominal;
    std::optional<int> batteryPercent;
    bool charging = false;
    bool onAC = false;
    QDateTime now;
    // The hold's hard end; none for a hold without one.
    std::optional<QDateTime> deadline;

    // Without an `onAC` reading, being on the adapter follows `charging`.
    static GuardrailInput make(ThermalLevel thermal, std::optional<int> batteryPercent, bool charging,
                               std::optional<bool> onAC, const QDateTime &now, std::optional<QDateTime> deadline)
    {
        return {thermal, batteryPercent, charging, onAC.value_or(charging), now, std::move(deadline)};
    }
    friend bool operator==(const GuardrailInput &, const GuardrailInput &) = default;
};

// One of the keep-awake module's own holders, as listed.
struct KeepAwakeHolder {
    enum class Tone { working, winding, rule, secondary };
    // What the row's stop button ends.
    enum class Stop { manual, stay };
    QString id;
    QString symbol;
    QString name;
    QString sub;
    QString state;
    Tone tone = Tone::working;
    std::optional<Stop> stop;
    friend bool operator==(const KeepAwakeHolder &, const KeepAwakeHolder &) = default;
};

// One running process that a keep-awake rule matched. Equality leaves out
// `cpu`: the same process at another CPU reading is the same workload.
struct Workload {
    qint32 pid = 0;
    // The matching rule's text, as written in the rule.
    QString label;
    WorkloadKind kind = WorkloadKind::agent;
    // Filled for the agents "claude" and "codex" only.
    std::optional<QString> cwd;
    std::optional<QDateTime> started;
    // Percent of one core; -1 without a measurement.
    double cpu = -1;

    friend bool operator==(const Workload &a, const Workload &b)
    {
        return a.pid == b.pid && a.label == b.label && a.kind == b.kind && a.cwd == b.cwd && a.started == b.started;
    }
};

class WorkloadProcessSource;

// Scans the user's own processes for workloads; keeps CPU samples and argument
// lists between scans. `scan` may be called from any thread.
class WorkloadScanner
{
public:
    WorkloadScanner() = default;

    // The matched workloads, in the order of the process list; `now` times the CPU readings.
    QList<Workload> scan(const QList<WorkloadRule> &rules, WorkloadProcessSource &processes, const QDateTime &now);

protected:
    struct ArgvEntry {
        qint32 pid = 0;
        quint64 startMicros = 0;
        QString path;
        QStringList argv;
    };
    CPUSampler m_sampler;
    std::mutex m_lock;
    QHash<qint32, ArgvEntry> m_argvCache;
};

// Why the guardrails stop a hold; stored as its raw text.
enum class StopReason { thermal, battery, unplugged, deadline };

template <>
struct EnumNames<StopReason> {
    static constexpr std::array<std::pair<StopReason, std::string_view>, 4> items{{
        {StopReason::thermal, "thermal"},
        {StopReason::battery, "battery"},
        {StopReason::unplugged, "unplugged"},
        {StopReason::deadline, "deadline"},
    }};
};

// Why a safety rule stopped keep-awake; `battery` carries the percent at the stop when one was read.
struct StopCause {
    struct Battery {
        std::optional<int> percent;
        friend bool operator==(const Battery &, const Battery &) = default;
    };
    struct Thermal { friend bool operator==(const Thermal &, const Thermal &) = default; };
    struct Deadline { friend bool operator==(const Deadline &, const Deadline &) = default; };
    struct Unplugged { friend bool operator==(const Unplugged &, const Unplugged &) = default; };
    struct HelperFailed { friend bool operator==(const HelperFailed &, const HelperFailed &) = default; };

    std::variant<Battery, Thermal, Deadline, Unplugged, HelperFailed> value;

    // The system symbol name of the stop.
    QString symbol() const;
    // The short text: "battery 12%", "too hot", "time's up" ...
    QString shortText() const;
    static StopCause fromGuardrail(StopReason reason, std::optional<int> battery = std::nullopt);
    // None for the ends of a hold that are not safety stops (released, connection lost, ...).
    static std::optional<StopCause> fromLidStop(LidStopReason reason, std::optional<int> battery = std::nullopt);

    friend bool operator==(const StopCause &, const StopCause &) = default;
};

// A safety stop to show until the user resumes or dismisses it.
struct KeepAwakeStop {
    StopCause cause;
    QDateTime at;
    std::optional<QString> who;
    bool lidClosed = false;
    friend bool operator==(const KeepAwakeStop &, const KeepAwakeStop &) = default;
};

// A safety condition under which the automatic rules pause.
enum class KeepAwakeGuard { hot, lowBattery };

// The running hold of the stay-awake lid choice.
struct StayHold {
    QDateTime startedAt;
    QDateTime deadline;
    friend bool operator==(const StayHold &, const StayHold &) = default;
};

// The kind of keep-awake state shown; the panel picks its look from it.
enum class KeepAwakeTone { idle, awake, winding, stopped, recap };

// The status block at the top of the keep-awake panel.
struct KeepAwakeStatus {
    // The one button the panel offers.
    enum class Action { none, resume, done, allowHelper, dismissNote };

    KeepAwakeTone tone = KeepAwakeTone::idle;
    QString title;
    QString sub;
    // Active step of the four-step flow, 0 to 3; -1 without a flow.
    int flowActive = -1;
    QSet<int> flowDone;
    // When the current hold began.
    std::optional<QDateTime> since;
    Action action = Action::none;
    friend bool operator==(const KeepAwakeStatus &, const KeepAwakeStatus &) = default;
};

} // namespace quendle
