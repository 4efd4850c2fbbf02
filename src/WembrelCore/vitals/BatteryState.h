#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace quendle {

// The internal battery as the vitals views show it.
struct BatteryState {
    int percent = 0;
    bool isCharging = false;
    bool onAC = false;
    std::optional<int> minutesToFull;
    std::optional<int> minutesToEmpty;
    bool isCharged = false;

    // From the power sources' descriptions ("Type", "Current Capacity", ...).
    static std::optional<BatteryState> parse(const QList<QVariantMap> &sources);
    friend bool operator==(const BatteryState &, const BatteryState &) = default;
};

// The power facts features decide on. Without an internal battery the
// machine counts as plugged in and charged.
struct BatteryReading {
    std::optional<int> percent;
    bool charging = true;
    bool onAC = true;
    friend bool operator==(const BatteryReading &, const BatteryReading &) = default;
};

namespace PowerSources {

inline const QString defaultRoot = QStringLiteral("/sys/class/power_supply");

BatteryReading reading(const QList<QVariantMap> &sources);
// The kernel's power supplies as source descriptions: system batteries as
// "InternalBattery", peripherals' batteries as "Device"; any online mains or
// USB supply makes the state "AC Power".
QList<QVariantMap> fromSysfs(const QString &root = defaultRoot);
// readBatteryState over the kernel's power supplies.
BatteryReading readBatteryState(const QString &root = defaultRoot);

} // namespace PowerSources

} // namespace quendle
