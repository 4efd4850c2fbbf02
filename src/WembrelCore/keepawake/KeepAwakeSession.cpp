#include "WembrelCore/keepawake/KeepAwakeSession.h"

#include "WembrelCore/settings/SettingCodec.h"

#include <cmath>
#include <limits>

namespace quendle {

std::optional<double> KeepAwakeSession::remaining(const QDateTime &now) const
{
    const auto *d = std::get_if<KeepAwakeMode::Duration>(&mode.value);
    if (!d)
        return std::nullopt;
    // A clock that went back counts as no time passed.
    const double elapsed = std::max(0.0, double(startedAt.msecsTo(now)) / 1000.0);
    const double left = d->seconds - elapsed;
    return (std::isnan(left) || left < 0) ? 0.0 : left;
}

QString KeepAwakeSession::earLabel(const QDateTime &now) const
{
    if (const auto *p = std::get_if<KeepAwakeMode::WhileProcess>(&mode.value))
        return p->name;
    if (std::holds_alternative<KeepAwakeMode::Indefinite>(mode.value))
        return QStringLiteral("\u221e");
    if (std::holds_alternative<KeepAwakeMode::WhileDevServers>(mode.value))
        return QStringLiteral("dev");
    const double left = std::ceil(remaining(now).value_or(0));
    // Too long to show as a clock: forever, as far as the ear is concerned.
    if (!(left < double(std::numeric_limits<qint64>::max())))
        return QStringLiteral("\u221e");
    const qint64 total = qint64(left);
    const qint64 h = total / 3600, m = (total % 3600) / 60, sec = total % 60;
    if (total < 3600)
        return QString::asprintf("%02lld:%02lld", m, sec);
    return QString::asprintf("%lld:%02lld:%02lld", h, m, sec);
}

bool KeepAwakeSession::isExpired(const QDateTime &now, const std::function<bool(qint32)> &processAlive,
                                 bool devServersRunning) const
{
    if (std::holds_alternative<KeepAwakeMode::Duration>(mode.value))
        return remaining(now).value_or(0) <= 0;
    if (const auto *p = std::get_if<KeepAwakeMode::WhileProcess>(&mode.value))
        return p->pid < 1 || !(processAlive && processAlive(p->pid));
    if (std::holds_alternative<KeepAwakeMode::WhileDevServers>(mode.value))
        return !devServersRunning;
    return false;
}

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
