#include "WembrelClosedLidHelper/LogindBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

const QString logindService = u"org.freedesktop.login1"_s;
const QString logindPath = u"/org/freedesktop/login1"_s;
const QString logindManager = u"org.freedesktop.login1.Manager"_s;
const QString upowerService = u"org.freedesktop.UPower"_s;
const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;
constexpr int logindTimeoutMs = 5000;

QVariant busProperty(const QString &service, const QString &path, const QString &interface, const QString &name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, propertiesInterface, u"Get"_s);
    call << interface << name;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, logindTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QVariantMap busAllProperties(const QString &service, const QString &path, const QString &interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, propertiesInterface, u"GetAll"_s);
    call << interface;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, logindTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QVariantMap map;
    reply.arguments().constFirst().value<QDBusArgument>() >> map;
    return map;
}

// logind's (so) / (uo) structures: the object path is the last member.
QDBusObjectPath busStructPath(const QVariant &value)
{
    const QDBusArgument arg = value.value<QDBusArgument>();
    QDBusObjectPath path;
    arg.beginStructure();
    QVariant first;
    arg >> first;
    arg >> path;
    arg.endStructure();
    return path;
}

std::optional<uint> busStructUint(const QVariant &value)
{
    const QDBusArgument arg = value.value<QDBusArgument>();
    uint id = 0;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> id >> path;
    arg.endStructure();
    return path.path().isEmpty() ? std::nullopt : std::optional<uint>(id);
}

} // namespace

bool LogindBus::logindAvailable()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(logindService).value();
}

QDBusUnixFileDescriptor LogindBus::inhibitLidSleep()
{
    QDBusMessage call = QDBusMessage::createMethodCall(logindService, logindPath, logindManager, u"Inhibit"_s);
    call << u"sleep:handle-lid-switch"_s << u"Quendle"_s << u"Keeping the computer awake with the lid closed"_s
         << u"block"_s;
    const QDBusReply<QDBusUnixFileDescriptor> reply =
        QDBusConnection::systemBus().call(call, QDBus::Block, logindTimeoutMs);
    return reply.isValid() ? reply.value() : QDBusUnixFileDescriptor();
}

std::optional<uid_t> LogindBus::consoleUid()
{
    const QVariant session =
        busProperty(logindService, u"/org/freedesktop/login1/seat/seat0"_s, u"org.freedesktop.login1.Seat"_s,
                    u"ActiveSession"_s);
    if (!session.isValid())
        return std::nullopt;
    const QDBusObjectPath sessionPath = busStructPath(session);
    if (sessionPath.path().isEmpty() || sessionPath.path() == u"/"_s)
        return std::nullopt;
    const QVariant user =
        busProperty(logindService, sessionPath.path(), u"org.freedesktop.login1.Session"_s, u"User"_s);
    if (!user.isValid())
        return std::nullopt;
    const auto uid = busStructUint(user);
    return uid ? std::optional<uid_t>(uid_t(*uid)) : std::nullopt;
}

std::optional<bool> LogindBus::lidClosed()
{
    const QVariant v = busProperty(logindService, logindPath, logindManager, u"LidClosed"_s);
    return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

bool LogindBus::lidCausesSleep(bool onAC)
{
    const QVariantMap m = busAllProperties(logindService, logindPath, logindManager);
    QString action = m.value(u"HandleLidSwitch"_s).toString();
    const QString external = m.value(u"HandleLidSwitchExternalPower"_s).toString();
    if (onAC && !external.isEmpty())
        action = external;
    if (m.value(u"Docked"_s).toBool())
        action = m.value(u"HandleLidSwitchDocked"_s).toString();
    static const QStringList sleeping{u"suspend"_s, u"hibernate"_s, u"hybrid-sleep"_s, u"suspend-then-hibernate"_s,
                                      u"sleep"_s};
    return sleeping.contains(action);
}

bool LogindBus::suspend()
{
    QDBusMessage call = QDBusMessage::createMethodCall(logindService, logindPath, logindManager, u"Suspend"_s);
    call << false;
    return QDBusConnection::systemBus().call(call, QDBus::Block, logindTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

std::optional<QList<BatterySources::Source>> LogindBus::upowerSources()
{
    const QVariant onBattery =
        busProperty(upowerService, u"/org/freedesktop/UPower"_s, u"org.freedesktop.UPower"_s, u"OnBattery"_s);
    if (!onBattery.isValid())
        return std::nullopt;
    const QDBusMessage call = QDBusMessage::createMethodCall(upowerService, u"/org/freedesktop/UPower"_s,
                                                             u"org.freedesktop.UPower"_s, u"EnumerateDevices"_s);
    const QDBusReply<QList<QDBusObjectPath>> devices =
        QDBusConnection::systemBus().call(call, QDBus::Block, logindTimeoutMs);
    if (!devices.isValid())
        return std::nullopt;
    QList<BatterySources::Source> sources;
    for (const QDBusObjectPath &path : devices.value()) {
        const QVariantMap d = busAllProperties(upowerService, path.path(), u"org.freedesktop.UPower.Device"_s);
        // Type 2 is a battery; PowerSupply tells the laptop's own from a peripheral's.
        if (d.value(u"Type"_s).toUInt() != 2 || !d.value(u"IsPresent"_s, true).toBool())
            continue;
        BatterySources::Source s;
        s.internalBattery = d.value(u"PowerSupply"_s).toBool();
        s.onAC = !onBattery.toBool();
        const double energy = d.value(u"Energy"_s).toDouble();
        const double energyFull = d.value(u"EnergyFull"_s).toDouble();
        if (energyFull > 0) {
            s.currentCapacity = qint64(std::llround(energy * 1000));
            s.maxCapacity = qint64(std::llround(energyFull * 1000));
        } else if (d.contains(u"Percentage"_s)) {
            s.currentCapacity = qint64(std::llround(d.value(u"Percentage"_s).toDouble()));
            s.maxCapacity = 100;
        }
        // State 1 charging; 2, 3, 4, 5, 6 not; 0 unknown.
        const uint state = d.value(u"State"_s).toUInt();
        if (state != 0)
            s.isCharging = state == 1;
        sources.append(s);
    }
    return sources;
}

} // namespace quendle
