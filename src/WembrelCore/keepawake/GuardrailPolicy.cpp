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

} // namespace quendle
