#pragma once

#include "WembrelCore/keepawake/KeepAwakeRecords.h"

#include <QJsonObject>

#include <optional>
#include <variant>

namespace quendle {

// The guardrails' answer: stop with a reason, go on, or go on with a heat warning.
struct GuardrailDecision {
    struct Stop {
        StopReason reason = StopReason::deadline;
        friend bool operator==(const Stop &, const Stop &) = default;
    };
    struct Ok { friend bool operator==(const Ok &, const Ok &) = default; };
    struct WarnThermal { friend bool operator==(const WarnThermal &, const WarnThermal &) = default; };

    std::variant<Ok, Stop, WarnThermal> value = Ok{};
    friend bool operator==(const GuardrailDecision &, const GuardrailDecision &) = default;
};

// The keep-awake safety policy: stop below a battery floor, or hold only on the charger.
struct GuardrailPolicy {
    qint64 batteryFloor = 15;
    bool onlyWhileCharging = false;

    // A floor of 5 or less acts as 5.
    qint64 effectiveFloor() const { return batteryFloor > 5 ? batteryFloor : 5; }
    // Deadline, then critical heat, then the battery rules, then a serious-heat warning.
    static GuardrailDecision evaluate(const GuardrailInput &input, const GuardrailPolicy &policy);

    QJsonObject toJson() const;
    static std::optional<GuardrailPolicy> fromJson(const QJsonObject &object);

    friend bool operator==(const GuardrailPolicy &, const GuardrailPolicy &) = default;
};

} // namespace quendle
