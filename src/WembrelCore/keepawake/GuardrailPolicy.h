#pragma once

#include <QJsonObject>

#include <optional>

namespace quendle {

// The keep-awake safety policy: stop below a battery floor, or hold only on the charger.
struct GuardrailPolicy {
    qint64 batteryFloor = 15;
    bool onlyWhileCharging = false;

    QJsonObject toJson() const;
    static std::optional<GuardrailPolicy> fromJson(const QJsonObject &object);

    friend bool operator==(const GuardrailPolicy &, const GuardrailPolicy &) = default;
};

} // namespace quendle
