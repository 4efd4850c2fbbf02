#include "WembrelCore/keepawake/KeepAwakeSession.h"

#include "WembrelCore/settings/SettingCodec.h"

namespace quendle {

QJsonObject KeepAwakeSession::toJson() const
{
    QJsonObject object{{QStringLiteral("mode"), mode.toJson()}};
    if (const auto date = SettingCodec<QDateTime>::toJson(startedAt))
        object.insert(QStringLiteral("startedAt"), *date);
    return object;
}

std::optional<KeepAwakeSession> KeepAwakeSession::fromJson(const QJsonObject &object)
{
    const QJsonValue modeValue = object.value(QLatin1StringView("mode"));
    const auto startedAt = SettingCodec<QDateTime>::fromJson(object.value(QLatin1StringView("startedAt")));
    if (!modeValue.isObject() || !startedAt)
        return std::nullopt;
    const auto mode = KeepAwakeMode::fromJson(modeValue.toObject());
    if (!mode)
        return std::nullopt;
    return KeepAwakeSession{*mode, *startedAt};
}

} // namespace quendle
