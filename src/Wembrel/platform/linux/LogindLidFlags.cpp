#include "Wembrel/platform/linux/LogindLidFlags.h"

#include "Wembrel/platform/linux/SystemBusNames.h"
#include "WembrelCore/vitals/LidFlags.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QVariant>

namespace quendle::LogindLidFlags {

bool read(const QString &key)
{
    QDBusInterface manager(SystemBusNames::logind, SystemBusNames::logindPath,
                           SystemBusNames::logindManager, QDBusConnection::systemBus());
    if (!manager.isValid())
        return false;
    std::optional<bool> closed;
    std::optional<QString> handle;
    if (const QVariant v = manager.property("LidClosed"); v.isValid())
        closed = v.toBool();
    if (const QVariant v = manager.property("HandleLidSwitch"); v.isValid())
        handle = v.toString();
    return LidFlags::flag(key, closed, handle);
}

} // namespace quendle::LogindLidFlags
