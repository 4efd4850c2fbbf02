#include "WembrelCore/timers/QuickTimer.h"

#include "WembrelCore/settings/SettingCodec.h"

namespace quendle {

QJsonObject QuickTimer::toJson() const
{
    QJsonObject object{{QStringLiteral("minutes"), minutes}, {QStringLiteral("countdown"), countdown.toJson()}};
    if (const auto date = SettingCodec<QDateTime>::toJson(startedAt))
        object.insert(QStringLiteral("startedAt"), *date);
    return object;
}

std::optional<QuickTimer> QuickTimer::fromJson(const QJsonObject &object)
{
    const auto minutes = SettingCodec<qint64>::fromJson(object.value(QLatin1StringView("minutes")));
    const auto startedAt = SettingCodec<QDateTime>::fromJson(object.value(QLatin1StringView("startedAt")));
    const QJsonValue countdownValue = object.value(QLatin1StringView("countdown"));
    if (!minutes || !startedAt || !countdownValue.isObject())
        return std::nullopt;
    const auto countdown = Countdown::fromJson(countdownValue.toObject());
    if (!countdown)
        return std::nullopt;
    return QuickTimer{*minutes, *startedAt, *countdown};
}

std::optional<QuickTimer> QuickTimer::resumed(const QDateTime &now) const
{
    if (!countdown.endsAt)
        return *this;
    if (now >= *countdown.endsAt)
        return std::nullopt;
    return *this;
}

} // namespace quendle
