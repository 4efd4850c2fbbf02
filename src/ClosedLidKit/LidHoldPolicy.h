#pragma once

#include "ClosedLidKit/LidHoldRecords.h"

#include <optional>

namespace quendle {

// The pure rules of a closed-lid hold: how it starts, renews and must stop.
namespace LidHoldPolicy {

// Seconds between the daemon's checks of an active hold.
inline constexpr double checkInterval = 15.0;

LidHold start(const LidHoldTerms &terms, const QDateTime &now);
// The first reason that applies: deadline, thermal, battery, then the lease.
std::optional<LidStopReason> check(const LidHold &hold, const QDateTime &now, const std::optional<LidBattery> &battery,
                                   ThermalLevel thermal);
// The lease runs again from now, never past the deadline.
LidHold renew(const LidHold &hold, const QDateTime &now);
// A marker found at start means sleep must be put back.
bool restoreOnLaunch(bool markerExists);

} // namespace LidHoldPolicy

} // namespace quendle
