#include "Wembrel/platform/linux/LogindPowerAssertions.h"

#include "Wembrel/platform/linux/SystemBusNames.h"
#include "WembrelCore/keepawake/AwakeRadar.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

// What a blocking inhibitor prevents, in the radar's assertion types.
std::optional<QString> logindAssertType(const QString &what)
{
    const QStringList parts = what.split(u':', Qt::SkipEmptyParts);
    if (parts.contains(u"sleep"_s) || parts.contains(u"handle-lid-switch"_s))
        return u"PreventSystemSleep"_s;
    if (parts.contains(u"idle"_s))
        return u"PreventUserIdleSystemSleep"_s;
    return std::nullopt;
}

} // namespace

LogindPowerAssertions::~LogindPowerAssertions()
{
    const QList<quint32> ids = m_held.keys();
    for (const quint32 id : ids)
        release(id);
}

quint32 LogindPowerAssertions::create(Kind kind, const QString &name)
{
    QDBusInterface manager(SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::logindManager, QDBusConnection::systemBus());
    if (!manager.isValid())
        return 0;
    const QDBusReply<QDBusUnixFileDescriptor> reply =
        manager.call(u"Inhibit"_s, u"idle:sleep"_s, u"Quendle"_s, name, u"block"_s);
    if (!reply.isValid() || !reply.value().isValid())
        return 0;
    Held held;
    // The reply's descriptor closes with it; keep a copy for as long as we hold.
    held.fd = ::dup(reply.value().fileDescriptor());
    if (held.fd < 0)
        return 0;
    if (kind == Kind::display) {
        QDBusInterface saver(SystemBusNames::screenSaver, SystemBusNames::screenSaverPath,
                             SystemBusNames::screenSaver, QDBusConnection::sessionBus());
        if (saver.isValid()) {
            const QDBusReply<uint> cookie = saver.call(u"Inhibit"_s, u"Quendle"_s, name);
            if (cookie.isValid())
                held.screenSaverCookie = cookie.value();
        }
    }
    m_next = m_next == 0xFFFFFFFFu ? 1 : m_next + 1;
    m_held.insert(m_next, held);
    return m_next;
}

void LogindPowerAssertions::release(quint32 id)
{
    const auto it = m_held.constFind(id);
    if (it == m_held.constEnd())
        return;
    const Held held = *it;
    m_held.remove(id);
    if (held.screenSaverCookie) {
        QDBusInterface saver(SystemBusNames::screenSaver, SystemBusNames::screenSaverPath,
                             SystemBusNames::screenSaver, QDBusConnection::sessionBus());
        if (saver.isValid())
            saver.call(u"UnInhibit"_s, *held.screenSaverCookie);
    }
    if (held.fd >= 0)
        ::close(held.fd);
}

QMap<qint32, QList<QVariantMap>> LogindPowerAssertions::byProcess(const QList<Inhibitor> &inhibitors)
{
    QMap<qint32, QList<QVariantMap>> out;
    for (const Inhibitor &inhibitor : inhibitors) {
        const auto type = logindAssertType(inhibitor.what);
        if (inhibitor.mode != u"block"_s || !type || inhibitor.pid == 0)
            continue;
        out[qint32(inhibitor.pid)].append(QVariantMap{{u"AssertType"_s, *type},
                                                      {u"AssertLevel"_s, 255},
                                                      {u"Process Name"_s, inhibitor.who},
                                                      {u"AssertName"_s, inhibitor.who},
                                                      {u"HumanReadableReason"_s, inhibitor.why}});
    }
    return out;
}

QList<PowerAssertion> LogindPowerAssertions::current()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(SystemBusNames::logind, SystemBusNames::logindPath, SystemBusNames::logindManager, u"ListInhibitors"_s);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QList<Inhibitor> inhibitors;
    const QDBusArgument arg = reply.arguments().constFirst().value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        Inhibitor i;
        arg.beginStructure();
        arg >> i.what >> i.who >> i.why >> i.mode >> i.uid >> i.pid;
        arg.endStructure();
        inhibitors.append(i);
    }
    arg.endArray();
    QList<PowerAssertion> assertions = AwakeRadar::parse(byProcess(inhibitors));
    const uint ownUid = ::getuid();
    for (PowerAssertion &a : assertions) {
        const QString exe = QFileInfo(u"/proc/%1/exe"_s.arg(a.pid)).symLinkTarget();
        if (!exe.isEmpty())
            a.path = exe;
        QFile comm(u"/proc/%1/comm"_s.arg(a.pid));
        if (comm.open(QIODevice::ReadOnly)) {
            const QString name = QString::fromUtf8(comm.readAll()).trimmed();
            if (!name.isEmpty())
                a.process = name;
        }
        // A process of the user's own, whose executable could be read, counts as an app it may quit.
        a.regularApp = a.path.has_value() && QFileInfo(u"/proc/%1"_s.arg(a.pid)).ownerId() == ownUid;
    }
    return assertions;
}

} // namespace quendle
