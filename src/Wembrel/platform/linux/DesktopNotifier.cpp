#include "Wembrel/platform/linux/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace quendle {

namespace {
const QString notifierService = QStringLiteral("org.freedesktop.Notifications");
const QString notifierPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

DesktopNotifier::DesktopNotifier() : m_bus(QDBusConnection::sessionBus()) {}

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus) : m_bus(bus) {}

bool DesktopNotifier::isAvailable() const
{
    return m_bus.isConnected() && m_bus.interface() && m_bus.interface()->isServiceRegistered(notifierService).value();
}

void DesktopNotifier::post(const QString &title, const QString &body, bool sound)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(notifierService, notifierPath, notifierService, QStringLiteral("Notify"));
    QVariantMap hints;
    if (sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    // replaces_id 0: every notification is a new one.
    call << QStringLiteral("Quendle") << uint(0) << QString() << title << body << QStringList() << hints << int(-1);
    m_bus.call(call, QDBus::NoBlock);
}

} // namespace quendle
