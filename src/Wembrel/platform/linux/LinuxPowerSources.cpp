#include "Wembrel/platform/linux/LinuxPowerSources.h"

#include "Wembrel/platform/linux/SystemBusNames.h"
#include "Wembrel/keepawake/SystemPower.h"
#include "WembrelCore/keepawake/PowerSupplyFacts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>

namespace quendle {

namespace {

// The readers are synchronous; a bus that does not answer must not stall the caller long.
constexpr int busTimeoutMs = 1500;


std::optional<QVariantMap> allProperties(const QDBusConnection &bus, const QString &service, const QString &path,
                                         const QString &interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, SystemBusNames::properties, QStringLiteral("GetAll"));
    call << interface;
    const QDBusReply<QVariantMap> reply = bus.call(call, QDBus::Block, busTimeoutMs);
    if (!reply.isValid())
        return std::nullopt;
    return reply.value();
}

} // namespace

LinuxPowerSources::LinuxPowerSources() : LinuxPowerSources(Options{}) {}

LinuxPowerSources::LinuxPowerSources(Options options) : m_options(std::move(options)) {}

std::optional<QList<QVariantMap>> LinuxPowerSources::sources() const
{
    if (m_options.useSystemBus) {
        if (auto viaUPower = upowerSources())
            return viaUPower;
    }
    if (!QDir(m_options.sysfsRoot).exists())
        return std::nullopt;
    return PowerSources::fromSysfs(m_options.sysfsRoot);
}

std::optional<QList<QVariantMap>> LinuxPowerSources::upowerSources() const
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return std::nullopt;
    const auto daemon = allProperties(bus, SystemBusNames::upower, SystemBusNames::upowerPath, SystemBusNames::upower);
    if (!daemon)
        return std::nullopt;
    const QDBusMessage enumerate =
        QDBusMessage::createMethodCall(SystemBusNames::upower, SystemBusNames::upowerPath, SystemBusNames::upower, QStringLiteral("EnumerateDevices"));
    const QDBusReply<QList<QDBusObjectPath>> paths = bus.call(enumerate, QDBus::Block, busTimeoutMs);
    if (!paths.isValid())
        return std::nullopt;
    QList<QVariantMap> devices;
    for (const QDBusObjectPath &path : paths.value()) {
        if (auto properties =
                allProperties(bus, SystemBusNames::upower, path.path(), QStringLiteral("org.freedesktop.UPower.Device")))
            devices.append(*properties);
    }
    return PowerSupplyFacts::fromUPower(daemon->value(QStringLiteral("OnBattery")).toBool(), devices);
}

QVariant LinuxPowerSources::rootDomainProperty(const QString &key) const
{
    if (key != RootDomainKey::clamshellState && key != RootDomainKey::clamshellCausesSleep)
        return {};
    if (!m_options.useSystemBus)
        return {};
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {};
    const auto logind = allProperties(bus, SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::logindManager);
    if (!logind)
        return {};
    if (key == RootDomainKey::clamshellState) {
        const QVariant closed = logind->value(QStringLiteral("LidClosed"));
        return closed.typeId() == QMetaType::Bool ? closed : QVariant();
    }
    return PowerSupplyFacts::lidCausesSleep(*logind, readBatteryState(*this).onAC);
}

} // namespace quendle
