#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace quendle {

// Turns what UPower and logind say into the power-source descriptions that
// PowerSources::reading and BatteryState::parse read ("Type",
// "Current Capacity", ...): one per battery or UPS.
namespace PowerSupplyFacts {

// The daemon's OnBattery flag and the properties of each
// org.freedesktop.UPower.Device, in enumeration order. Line power and
// peripherals' batteries are left out.
QList<QVariantMap> fromUPower(bool onBattery, const QList<QVariantMap> &devices);

// Whether closing the lid suspends or hibernates, from logind's Manager
// properties (HandleLidSwitch*, Docked) and whether mains power is on.
bool lidCausesSleep(const QVariantMap &logind, bool onAC);

} // namespace PowerSupplyFacts

} // namespace quendle
