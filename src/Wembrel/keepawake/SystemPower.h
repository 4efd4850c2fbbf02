#pragma once

#include "WembrelCore/keepawake/PowerFacts.h"
#include "WembrelCore/vitals/BatteryState.h"

namespace quendle {

// The internal battery: a machine without one (or without readable sources)
// counts as plugged in and charged. No cache, no error logged.
BatteryReading readBatteryState(const PowerFacts &facts);
// False when the property is missing or not a Boolean.
bool readRootDomainFlag(const PowerFacts &facts, const QString &key);

} // namespace quendle
