#pragma once

#include "ClosedLidKit/LidHoldRecords.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The internal battery for the hold policy, from power-source descriptions
// built out of UPower or /sys/class/power_supply.
namespace BatterySources {

struct Source {
    bool internalBattery = false;
    std::optional<qint64> currentCapacity;
    std::optional<qint64> maxCapacity;
    bool onAC = false;
    // None when the system does not say.
    std::optional<bool> isCharging;
    friend bool operator==(const Source &, const Source &) = default;
};

// The first internal battery in list order; none without one. A full battery
// on its adapter counts as charging; one held below full without charging does not.
std::optional<LidBattery> reading(const QList<Source> &sources);

// /sys/class/power_supply (or another root, for tests); empty when unreadable.
QList<Source> readSysfs(const QString &root = QStringLiteral("/sys/class/power_supply"));

} // namespace BatterySources

} // namespace quendle
