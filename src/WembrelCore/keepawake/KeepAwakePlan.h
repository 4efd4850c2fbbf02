#pragma once

#include "WembrelCore/keepawake/KeepAwakeInputs.h"

namespace quendle {

// The power assertion the planner asks for: none, the system only (the display
// may sleep), or the display as well.
enum class AssertionKind { none, system, display };

// The planner's answer; the keep-awake module performs it.
struct KeepAwakeDecision {
    AssertionKind assertion = AssertionKind::none;
    // Hold the helper's lid-closed lease.
    bool lidLease = false;
    // Show the card that asks to install, update or repair the helper.
    bool helperCard = false;
    friend bool operator==(const KeepAwakeDecision &, const KeepAwakeDecision &) = default;
};

// What the keep-awake ear shows.
struct KeepAwakeEar {
    KeepAwakeTone tone = KeepAwakeTone::awake;
    QString symbol;
    QString label;
    QString detail;
    QString full;
    friend bool operator==(const KeepAwakeEar &, const KeepAwakeEar &) = default;
};

namespace KeepAwakePlan {

// The activity id of the coding-agent ear.
inline const QString agentEarID = QStringLiteral("ai.working");
// Seconds between refreshes of the keep-awake views' texts.
inline constexpr double viewTick = 30;

KeepAwakeDecision decide(const KeepAwakeInputs &inputs);
// `clock` writes a date as the user reads clock times.
KeepAwakeStatus status(const KeepAwakeInputs &inputs, const QDateTime &now, const KeepAwakeRecap::ClockText &clock);
// None: keep-awake shows no ear.
std::optional<KeepAwakeEar> ear(const KeepAwakeInputs &inputs, const QDateTime &now, bool wide);
// The keep-awake ear steps back for the agent's own ear about the same work.
bool earYieldsToAgentEar(const KeepAwakeInputs &inputs);
// 1 s while a timed session counts down, else 30 s.
double earTick(const std::optional<KeepAwakeSession> &manual);

} // namespace KeepAwakePlan

// Lets normal sleep win when the lid closes.
namespace SleepGuard {

// Seconds after the lid closes before the app checks whether the machine slept.
inline constexpr double lidDelay = 10;

bool applies(bool enabled, LidChoice choice, bool holdsLid, bool away);
// `clock` writes a date as the user reads clock times.
QString restoredNote(const QDateTime &at, const KeepAwakeRecap::ClockText &clock);
QString sleptNote(const QDateTime &closedAt, const QStringList &apps, bool restored, const KeepAwakeRecap::ClockText &clock);

} // namespace SleepGuard

} // namespace quendle
