#include "ClosedLidKit/LidHoldPolicy.h"

#include <algorithm>

namespace quendle {

LidHold LidHoldPolicy::start(const LidHoldTerms &terms, const QDateTime &now)
{
    const QDateTime deadline = now.addSecs(terms.hardDeadlineSeconds());
    const QDateTime lease = std::min(now.addSecs(terms.leaseSeconds()), deadline);
    return LidHold{now, lease, deadline, terms.leaseSeconds(), terms.batteryFloor()};
}

std::optional<LidStopReason> LidHoldPolicy::check(const LidHold &hold, const QDateTime &now,
                                                  const std::optional<LidBattery> &battery, ThermalLevel thermal)
{
    if (now >= hold.deadline)
        return LidStopReason::deadline;
    if (thermal > ThermalLevel::serious)
        return LidStopReason::thermal;
    // Only charging counts: an adapter that cannot keep up still drains the battery.
    if (battery && battery->percent && !battery->charging && *battery->percent < hold.batteryFloor)
        return LidStopReason::battery;
    if (now >= hold.leaseUntil)
        return LidStopReason::leaseLapsed;
    return std::nullopt;
}

LidHold LidHoldPolicy::renew(const LidHold &hold, const QDateTime &now)
{
    LidHold renewed = hold;
    renewed.leaseUntil = std::min(now.addSecs(hold.leaseSeconds), hold.deadline);
    return renewed;
}

bool LidHoldPolicy::restoreOnLaunch(bool markerExists) { return markerExists; }

} // namespace quendle
