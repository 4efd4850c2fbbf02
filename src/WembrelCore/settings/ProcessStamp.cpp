#include "WembrelCore/settings/ProcessStamp.h"

#include "WembrelCore/network/NetToday.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <QFile>

#include <unistd.h>

namespace quendle {

namespace {
constexpr quint64 sameBootSlack = 60;

// The gap between two boot times without overflow, whatever a damaged stamp holds.
quint64 bootDistance(qint64 a, qint64 b)
{
    return a >= b ? quint64(a) - quint64(b) : quint64(b) - quint64(a);
}
} // namespace

qint32 SystemProcessStampSource::processId() const
{
    return qint32(::getpid());
}

qint64 SystemProcessStampSource::bootTime() const
{
    return NetToday::bootTime();
}

quint32 SystemProcessStampSource::parseSessionId(const QByteArray &text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    // 4294967295 is the kernel's "no session".
    if (!ok || value >= 0xffffffffULL)
        return 0;
    return quint32(value);
}

quint32 SystemProcessStampSource::loginSession() const
{
    QFile file(QStringLiteral("/proc/self/sessionid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return parseSessionId(file.readAll());
}

ProcessStamp ProcessStamp::current(const QDateTime &now)
{
    return current(now, SystemProcessStampSource{});
}

ProcessStamp ProcessStamp::current(const QDateTime &now, const ProcessStampSource &source)
{
    return {now, source.processId(), source.bootTime(), source.loginSession()};
}

bool ProcessStamp::sameLogin(const ProcessStamp &other) const
{
    return login == other.login && bootDistance(boot, other.boot) <= sameBootSlack;
}

QJsonObject ProcessStamp::toJson() const
{
    QJsonObject object{{QStringLiteral("pid"), pid},
                       {QStringLiteral("boot"), boot},
                       {QStringLiteral("login"), qint64(login)}};
    if (const auto date = SettingCodec<QDateTime>::toJson(at))
        object.insert(QStringLiteral("at"), *date);
    return object;
}

std::optional<ProcessStamp> ProcessStamp::fromJson(const QJsonObject &object)
{
    const auto at = SettingCodec<QDateTime>::fromJson(object.value(QLatin1StringView("at")));
    const auto pid = detail::integerFromJson<qint32>(object.value(QLatin1StringView("pid")));
    const auto boot = detail::integerFromJson<qint64>(object.value(QLatin1StringView("boot")));
    const auto login = detail::integerFromJson<quint32>(object.value(QLatin1StringView("login")));
    if (!at || !pid || !boot || !login)
        return std::nullopt;
    return ProcessStamp{*at, *pid, *boot, *login};
}

} // namespace quendle
