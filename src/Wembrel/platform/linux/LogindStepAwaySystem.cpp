#include "Wembrel/platform/linux/LogindStepAwaySystem.h"

#include "Wembrel/platform/linux/SystemBusNames.h"
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QScreen>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

QNetworkInformation *stepAwayNetwork()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    return QNetworkInformation::instance();
}

bool stepAwayReachable(QNetworkInformation::Reachability r)
{
    return r != QNetworkInformation::Reachability::Disconnected && r != QNetworkInformation::Reachability::Unknown;
}

} // namespace

LogindStepAwaySystem::LogindStepAwaySystem(QObject *parent) : QObject(parent)
{
    QDBusConnection system = QDBusConnection::systemBus();
    if (!sessionPath().isEmpty())
        system.connect(SystemBusNames::logind, m_sessionPath, SystemBusNames::properties, u"PropertiesChanged"_s, this,
                       SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    system.connect(SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::logindManager, u"PrepareForSleep"_s, this, SLOT(prepareForSleep(bool)));
    for (const QString &path : {SystemBusNames::upowerPath, SystemBusNames::upowerDisplayDevice})
        system.connect(SystemBusNames::upower, path, SystemBusNames::properties, u"PropertiesChanged"_s, this,
                       SLOT(powerPropertiesChanged(QString, QVariantMap, QStringList)));
    QDBusConnection::sessionBus().connect(SystemBusNames::screenSaver, SystemBusNames::screenSaverPath, SystemBusNames::screenSaver, u"ActiveChanged"_s,
                                          this, SLOT(screenSaverActiveChanged(bool)));
    if (QNetworkInformation *network = stepAwayNetwork()) {
        connect(network, &QNetworkInformation::reachabilityChanged, this, [this](QNetworkInformation::Reachability r) {
            if (m_handlers.network)
                m_handlers.network(stepAwayReachable(r));
        });
    }
}

LogindStepAwaySystem::~LogindStepAwaySystem() = default;

void LogindStepAwaySystem::setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

QString LogindStepAwaySystem::sessionPath()
{
    if (m_resolved)
        return m_sessionPath;
    m_resolved = true;
    QDBusInterface manager(SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::logindManager, QDBusConnection::systemBus());
    if (!manager.isValid())
        return {};
    QDBusReply<QDBusObjectPath> reply = manager.call(u"GetSessionByPID"_s, uint(::getpid()));
    if (!reply.isValid()) {
        const QString id = qEnvironmentVariable("XDG_SESSION_ID");
        if (!id.isEmpty())
            reply = manager.call(u"GetSession"_s, id);
    }
    if (reply.isValid())
        m_sessionPath = reply.value().path();
    return m_sessionPath;
}

std::optional<QVariant> LogindStepAwaySystem::sessionProperty(const QString &name)
{
    if (sessionPath().isEmpty())
        return std::nullopt;
    QDBusInterface props(SystemBusNames::logind, m_sessionPath, SystemBusNames::properties, QDBusConnection::systemBus());
    const QDBusReply<QDBusVariant> reply = props.call(u"Get"_s, SystemBusNames::logindSession, name);
    if (!reply.isValid())
        return std::nullopt;
    return reply.value().variant();
}

bool LogindStepAwaySystem::lockCallPresent() { return !sessionPath().isEmpty(); }

bool LogindStepAwaySystem::lockScreen()
{
    if (sessionPath().isEmpty())
        return false;
    QDBusInterface session(SystemBusNames::logind, m_sessionPath, SystemBusNames::logindSession, QDBusConnection::systemBus());
    const QDBusMessage reply = session.call(u"Lock"_s);
    return reply.type() != QDBusMessage::ErrorMessage;
}

std::optional<bool> LogindStepAwaySystem::screenLocked()
{
    if (const auto hint = sessionProperty(u"LockedHint"_s); hint && hint->isValid())
        return hint->toBool();
    QDBusInterface saver(SystemBusNames::screenSaver, SystemBusNames::screenSaverPath, SystemBusNames::screenSaver, QDBusConnection::sessionBus());
    const QDBusReply<bool> active = saver.call(u"GetActive"_s);
    if (active.isValid())
        return active.value();
    return std::nullopt;
}

void LogindStepAwaySystem::lockedChanged(bool locked)
{
    // LockedHint and the screen saver may both report one change.
    if (m_lastLocked == locked)
        return;
    m_lastLocked = locked;
    const auto &handler = locked ? m_handlers.locked : m_handlers.unlocked;
    if (handler)
        handler();
}

void LogindStepAwaySystem::sessionPropertiesChanged(const QString &, const QVariantMap &changed, const QStringList &)
{
    if (const auto it = changed.constFind(u"LockedHint"_s); it != changed.cend())
        lockedChanged(it->toBool());
}

void LogindStepAwaySystem::screenSaverActiveChanged(bool active) { lockedChanged(active); }

void LogindStepAwaySystem::prepareForSleep(bool start)
{
    const auto &handler = start ? m_handlers.willSleep : m_handlers.woke;
    if (handler)
        handler();
}

void LogindStepAwaySystem::powerPropertiesChanged(const QString &, const QVariantMap &, const QStringList &)
{
    if (m_handlers.powerChanged)
        m_handlers.powerChanged();
}

bool LogindStepAwaySystem::networkUp()
{
    QNetworkInformation *network = stepAwayNetwork();
    // Without a backend nothing tells of a drop; count the network as up.
    return !network || stepAwayReachable(network->reachability());
}

bool LogindStepAwaySystem::builtInConnector(const QString &name)
{
    return name.startsWith(u"eDP"_s) || name.startsWith(u"LVDS"_s) || name.startsWith(u"DSI"_s);
}

std::optional<QList<bool>> LogindStepAwaySystem::displaysBuiltIn()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return std::nullopt;
    QList<bool> builtIn;
    for (const QScreen *screen : screens.mid(0, 16))
        builtIn.append(builtInConnector(screen->name()));
    return builtIn;
}

int LogindStepAwaySystem::screenCount() { return int(QGuiApplication::screens().size()); }

std::optional<double> LogindStepAwaySystem::idleSeconds()
{
    QDBusInterface saver(SystemBusNames::screenSaver, SystemBusNames::screenSaverPath, SystemBusNames::screenSaver, QDBusConnection::sessionBus());
    const QDBusReply<uint> idleMs = saver.call(u"GetSessionIdleTime"_s);
    if (idleMs.isValid())
        return double(idleMs.value()) / 1000.0;
    // logind's idle hint: not idle means input just now; idle since the hint's time.
    const auto idle = sessionProperty(u"IdleHint"_s);
    if (!idle)
        return std::nullopt;
    if (!idle->toBool())
        return 0.0;
    const auto since = sessionProperty(u"IdleSinceHint"_s);
    if (!since || since->toULongLong() == 0)
        return std::nullopt;
    const qint64 sinceMs = qint64(since->toULongLong() / 1000);
    return std::max<qint64>(0, QDateTime::currentMSecsSinceEpoch() - sinceMs) / 1000.0;
}

QStringList LogindStepAwaySystem::processNames(const QString &procRoot, uint uid)
{
    QStringList names;
    const QDir proc(procRoot);
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QString dir = proc.filePath(entry);
        struct stat info {};
        if (::stat(QFile::encodeName(dir).constData(), &info) != 0 || info.st_uid != uid)
            continue;
        QFile comm(dir + u"/comm"_s);
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.read(256)).trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

std::optional<QStringList> LogindStepAwaySystem::runningNames()
{
    if (!QFileInfo(u"/proc"_s).isDir())
        return std::nullopt;
    return processNames(u"/proc"_s, uint(::getuid()));
}

} // namespace quendle
