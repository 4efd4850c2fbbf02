#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

namespace quendle {

// Turns what Linux says about its power supplies into power-source
// descriptions (see PowerSourceKey): one per battery or UPS.
namespace PowerSupplyFacts {

// UPower: the daemon's OnBattery flag and the properties of each device of
// org.freedesktop.UPower.Device, in enumeration order. Line power and
// peripherals' batteries are left out.
QList<QVariantMap> fromUPower(bool onBattery, const QList<QVariantMap> &devices);

// /sys/class/power_supply: each supply's name and the text of its "uevent"
// file (POWER_SUPPLY_*=value lines), in name order.
QList<QVariantMap> fromSysfs(const QList<std::pair<QString, QByteArray>> &supplies);

// Whether closing the lid suspends or hibernates, from logind's Manager
// properties (HandleLidSwitch*, Docked) and whether mains power is on.
bool lidCausesSleep(const QVariantMap &logind, bool onAC);

} // namespace PowerSupplyFacts

} // namespace quendle
