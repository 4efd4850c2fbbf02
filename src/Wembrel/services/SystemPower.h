#pragma once

#include "services/BatteryReader.h"

namespace quendle {

// The machine's own power sources (the Linux implementation unless replaced).
PowerSources &systemPowerSources();
// Replaces the system's power sources, for tests and fixtures; null restores them.
void setSystemPowerSources(PowerSources *sources);

// Reads the system's power sources afresh; callable from any thread.
BatteryReading readBatteryState();
bool readRootDomainFlag(const QString &key);

} // namespace quendle
