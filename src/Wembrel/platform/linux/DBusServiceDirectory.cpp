#include "Wembrel/platform/linux/DBusServiceDirectory.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace quendle {

namespace {

bool has(const QDBusConnection &bus, const QString &name)
{
    if (!bus.isConnected())
        return false;
    QDBusConnectionInterface *iface = bus.interface();
    if (!iface)
        return false;
    const QDBusReply<bool> owned = iface->isServiceRegistered(name);
    if (owned.isValid() && owned.value())
        return true;
    const QDBusReply<QStringList> startable = iface->activatableServiceNames();
    return startable.isValid() && startable.value().contains(name);
}

} // namespace

bool DBusServiceDirectory::hasSessionService(const QString &name) { return has(QDBusConnection::sessionBus(), name); }

bool DBusServiceDirectory::hasSystemService(const QString &name) { return has(QDBusConnection::systemBus(), name); }

} // namespace quendle
