#include "WembrelCore/timers/Countdown.h"

#include "WembrelCore/settings/SettingCodec.h"

namespace quendle {

QJsonObject Countdown::toJson() const
{
    QJsonObject object{{QStringLiteral("label"), label}, {QStringLiteral("duration"), duration}};
    if (endsAt) {
        if (const auto date = SettingCodec<QDateTime>::toJson(*endsAt))
            object.insert(QStringLiteral("endsAt"), *date);
    }
    if (pausedRemaining)
        object.insert(QStringLiteral("pausedRemaining"), *pausedRemaining);
    return object;
}

std::optional<Countdown> Countdown::fromJson(const QJsonObject &object)
{
    const QJsonValue label = object.value(QLatin1StringView("label"));
    const QJsonValue duration = object.value(QLatin1StringView("duration"));
    if (!label.isString() || !duration.isDouble())
        return std::nullopt;
    Countdown countdown;
    countdown.label = label.toString();
    countdown.duration = duration.toDouble();

    // Either optional may be missing (or null); a present one must have the right type.
    const QJsonValue endsAt = object.value(QLatin1StringView("endsAt"));
    if (!endsAt.isUndefined() && !endsAt.isNull()) {
        const auto date = SettingCodec<QDateTime>::fromJson(endsAt);
        if (!date)
            return std::nullopt;
        countdown.endsAt = *date;
    }
    const QJsonValue paused = object.value(QLatin1StringView("pausedRemaining"));
    if (!paused.isUndefined() && !paused.isNull()) {
        if (!paused.isDouble())
            return std::nullopt;
        countdown.pausedRemaining = paused.toDouble();
    }
    return countdown;
}

} // namespace quendle
