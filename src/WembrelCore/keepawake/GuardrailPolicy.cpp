#include "WembrelCore/keepawake/GuardrailPolicy.h"

#include "WembrelCore/settings/SettingCodec.h"

namespace quendle {

QJsonObject GuardrailPolicy::toJson() const
{
    return {{QStringLiteral("batteryFloor"), batteryFloor}, {QStringLiteral("onlyWhileCharging"), onlyWhileCharging}};
}

std::optional<GuardrailPolicy> GuardrailPolicy::fromJson(const QJsonObject &object)
{
    const auto floor = SettingCodec<qint64>::fromJson(object.value(QLatin1StringView("batteryFloor")));
    const auto charging = SettingCodec<bool>::fromJson(object.value(QLatin1StringView("onlyWhileCharging")));
    if (!floor || !charging)
        return std::nullopt;
    return GuardrailPolicy{*floor, *charging};
}

GuardrailDecision GuardrailPolicy::evaluate(const GuardrailInput &input, const GuardrailPolicy &policy)
{
    using D = GuardrailDecision;
    if (input.deadline && input.now >= *input.deadline)
        return {D::Stop{StopReason::deadline}};
    if (input.thermal == ThermalLevel::critical)
        return {D::Stop{StopReason::thermal}};
    // Without a battery reading neither battery rule applies.
    if (input.batteryPercent) {
        if (!input.charging && *input.batteryPercent < policy.effectiveFloor())
            return {D::Stop{StopReason::battery}};
        if (policy.onlyWhileCharging && !input.onAC)
            return {D::Stop{StopReason::unplugged}};
    }
    if (input.thermal == ThermalLevel::serious)
        return {D::WarnThermal{}};
    return {D::Ok{}};
}

} // namespace quendle
