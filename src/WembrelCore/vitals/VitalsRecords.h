#pragma once

#include "WembrelCore/keepawake/CPUSampler.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

namespace quendle {

// The alert memory of one battery.
struct BatteryAlerts {
    std::optional<int> last;
    QSet<QString> fired;
    QSet<QString> told;
    friend bool operator==(const BatteryAlerts &, const BatteryAlerts &) = default;
};

// True from the moment an alert fired until the reading is back to normal.
struct HysteresisAlarm {
    bool latched = false;
    friend bool operator==(const HysteresisAlarm &, const HysteresisAlarm &) = default;
};

namespace VitalsAlertRules {

struct Thermal {
    HysteresisAlarm alarm;
    friend bool operator==(const Thermal &, const Thermal &) = default;
};

struct Memory {
    std::optional<QDateTime> normalSince;
    bool latched = false;
    friend bool operator==(const Memory &, const Memory &) = default;
};

struct Disk {
    HysteresisAlarm alarm;
    friend bool operator==(const Disk &, const Disk &) = default;
};

} // namespace VitalsAlertRules

// Which alerts were switched on at the last update.
struct AlertEnableEdges {
    QSet<QString> on;
    friend bool operator==(const AlertEnableEdges &, const AlertEnableEdges &) = default;
};

// Alerts when the processor stays busy.
struct CPUBusyRule {
    HysteresisAlarm alarm;
    std::optional<QDateTime> busySince;
    friend bool operator==(const CPUBusyRule &, const CPUBusyRule &) = default;
};

// One battery-health reading.
struct BatteryHealth {
    enum class Condition { normal, service };
    int healthPercent = 0;
    std::optional<int> cycles;
    Condition condition = Condition::normal;
    std::optional<double> watts;
    std::optional<double> temperatureC;
    friend bool operator==(const BatteryHealth &, const BatteryHealth &) = default;
};

// Samples the busiest processes.
struct TopProcessSampler {
    CPUSampler cpu;
    friend bool operator==(const TopProcessSampler &, const TopProcessSampler &) = default;
};

} // namespace quendle
