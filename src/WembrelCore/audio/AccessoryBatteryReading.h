#pragma once

#include <QJsonObject>

#include <optional>

namespace quendle {

// Battery levels of a wireless audio accessory, each an optional percent.
// (Named apart from the power facts' BatteryReading of the vitals area.)
struct AccessoryBatteryReading {
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> caseLevel;
    std::optional<int> single;

    bool isEmpty() const { return !left && !right && !caseLevel && !single; }

    // Members with no value are left out, and read as empty when absent.
    QJsonObject toJson() const;
    // None when a present member is not an integer.
    static std::optional<AccessoryBatteryReading> fromJson(const QJsonObject &object);

    friend bool operator==(const AccessoryBatteryReading &, const AccessoryBatteryReading &) = default;
};

} // namespace quendle
