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

namespace KeepAwakePlan {

KeepAwakeDecision decide(const KeepAwakeInputs &inputs);

} // namespace KeepAwakePlan

// Lets normal sleep win when the lid closes.
namespace SleepGuard {

// Seconds after the lid closes before the app checks whether the machine slept.
inline constexpr double lidDelay = 10;

bool applies(bool enabled, LidChoice choice, bool holdsLid, bool away);

} // namespace SleepGuard

} // namespace quendle
