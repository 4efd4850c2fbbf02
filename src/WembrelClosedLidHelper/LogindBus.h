#pragma once

#include "WembrelClosedLidHelper/BatterySources.h"

#include <QDBusUnixFileDescriptor>

#include <optional>

#include <sys/types.h>

namespace quendle {

// What the daemon asks of systemd-logind and UPower on the system bus. Every
// call reads afresh; all answer "nothing" when the bus or the service is absent.
namespace LogindBus {

// A block inhibitor on "sleep:handle-lid-switch"; invalid when refused. The
// lock lasts while the descriptor is open, so it ends with the process.
QDBusUnixFileDescriptor inhibitLidSleep();
// The user of seat0's active session.
std::optional<uid_t> consoleUid();
std::optional<bool> lidClosed();
// Whether logind suspends or hibernates when the lid closes now.
bool lidCausesSleep(bool onAC);
bool suspend();
// UPower's batteries and UPS in enumeration order; none when UPower is absent.
std::optional<QList<BatterySources::Source>> upowerSources();
// Whether the system bus answers and logind is on it.
bool logindAvailable();

} // namespace LogindBus

} // namespace quendle
