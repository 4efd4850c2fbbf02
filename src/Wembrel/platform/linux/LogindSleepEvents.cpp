#include "Wembrel/platform/linux/LogindSleepEvents.h"

#include "Wembrel/platform/linux/SystemBusNames.h"
#include "ClosedLidKit/ThermalZones.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

LogindSleepEvents::LogindSleepEvents(QObject *parent) : QObject(parent)
{
    m_lidTimer.setInterval(lidPollMs);
    connect(&m_lidTimer, &QTimer::timeout, this, &LogindSleepEvents::pollLid);
}

LogindSleepEvents::~LogindSleepEvents()
{
    stop();
}

void LogindSleepEvents::start(Handlers handlers)
{
    m_handlers = std::move(handlers);
    if (m_started)
        return;
    m_started = true;
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.connect(SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::logindManager, u"PrepareForSleep"_s, this,
                SLOT(prepareForSleep(bool)));
    bus.connect(SystemBusNames::upower, SystemBusNames::upowerPath, SystemBusNames::properties,
                u"PropertiesChanged"_s, this, SLOT(upowerChanged()));
    bus.connect(SystemBusNames::upower, SystemBusNames::upowerDisplayDevice, SystemBusNames::properties,
                u"PropertiesChanged"_s, this, SLOT(upowerChanged()));
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_screenConnections.append(connect(app, &QGuiApplication::screenAdded, this, [this] { screensChanged(); }));
        m_screenConnections.append(connect(app, &QGuiApplication::screenRemoved, this, [this] { screensChanged(); }));
    }
    m_lidClosed.reset();
    m_lidTimer.start();
    pollLid();
}

void LogindSleepEvents::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_handlers = {};
    m_lidTimer.stop();
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.disconnect(SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::logindManager, u"PrepareForSleep"_s, this,
                   SLOT(prepareForSleep(bool)));
    bus.disconnect(SystemBusNames::upower, SystemBusNames::upowerPath, SystemBusNames::properties,
                   u"PropertiesChanged"_s, this, SLOT(upowerChanged()));
    bus.disconnect(SystemBusNames::upower, SystemBusNames::upowerDisplayDevice,
                   SystemBusNames::properties, u"PropertiesChanged"_s, this, SLOT(upowerChanged()));
    for (const auto &c : std::as_const(m_screenConnections))
        disconnect(c);
    m_screenConnections.clear();
}

void LogindSleepEvents::prepareForSleep(bool start)
{
    if (start) {
        if (m_handlers.willSleep)
            m_handlers.willSleep();
    } else if (m_handlers.didWake) {
        m_handlers.didWake();
    }
}

void LogindSleepEvents::upowerChanged()
{
    if (m_handlers.powerSourceChanged)
        m_handlers.powerSourceChanged();
}

void LogindSleepEvents::screensChanged()
{
    if (m_handlers.displaysChanged)
        m_handlers.displaysChanged();
}

void LogindSleepEvents::pollLid()
{
    QDBusMessage get = QDBusMessage::createMethodCall(SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::properties,
                                                      u"Get"_s);
    get << SystemBusNames::logindManager << u"LidClosed"_s;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(get, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (!m_started || reply.isError())
            return;
        const bool closed = reply.value().variant().toBool();
        const bool changed = m_lidClosed && *m_lidClosed != closed;
        m_lidClosed = closed;
        if (changed && m_handlers.lidChanged)
            m_handlers.lidChanged(closed);
    });
}

qint64 LogindSleepEvents::thermalState() const
{
    return qint64(ThermalZones::level(ThermalZones::read()));
}

bool LogindSleepEvents::isBuiltInPanel(const QString &screenName)
{
    return screenName.startsWith(u"eDP"_s) || screenName.startsWith(u"LVDS"_s) || screenName.startsWith(u"DSI"_s);
}

bool LogindSleepEvents::externalDisplayConnected() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (!isBuiltInPanel(screen->name()))
            return true;
    }
    return false;
}

} // namespace quendle
