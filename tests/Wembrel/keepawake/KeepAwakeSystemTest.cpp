#include "Wembrel/keepawake/HelperInstallPrep.h"
#include "Wembrel/keepawake/KeepAwakeRuleWatcher.h"
#include "Wembrel/platform/linux/LogindPowerAssertions.h"
#include "Wembrel/platform/linux/LogindSleepEvents.h"
#include "Wembrel/platform/linux/SocketClosedLidHelperClient.h"
#include "WembrelCore/keepawake/AwakeRadar.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QString writeSystemFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST(LogindPowerAssertions, BlockingSleepInhibitorsBecomeRadarAssertions)
{
    using I = LogindPowerAssertions::Inhibitor;
    const QList<I> inhibitors{
        {QStringLiteral("idle:sleep"), QStringLiteral("Player"), QStringLiteral("Playing"), QStringLiteral("block"), 1000, 40},
        {QStringLiteral("handle-lid-switch"), QStringLiteral("closedlid"), QStringLiteral("lid"), QStringLiteral("block"), 0, 41},
        {QStringLiteral("idle"), QStringLiteral("Editor"), QStringLiteral("typing"), QStringLiteral("block"), 1000, 42},
        // A delay lock never keeps the machine up, and neither does a shutdown lock.
        {QStringLiteral("sleep"), QStringLiteral("NetworkManager"), QStringLiteral("wait"), QStringLiteral("delay"), 0, 43},
        {QStringLiteral("shutdown"), QStringLiteral("Updater"), QStringLiteral("busy"), QStringLiteral("block"), 0, 44},
    };
    const QList<PowerAssertion> parsed = AwakeRadar::parse(LogindPowerAssertions::byProcess(inhibitors));
    ASSERT_EQ(parsed.size(), 3);
    EXPECT_EQ(parsed[0].pid, 40);
    EXPECT_EQ(parsed[0].type, QStringLiteral("PreventSystemSleep"));
    EXPECT_EQ(parsed[0].reason, QStringLiteral("Playing"));
    EXPECT_EQ(parsed[1].type, QStringLiteral("PreventSystemSleep"));
    EXPECT_EQ(parsed[2].type, QStringLiteral("PreventUserIdleSystemSleep"));
    EXPECT_TRUE(parsed[2].on);
}

// Needs a system bus with logind: takes a real inhibitor, finds it among
// logind's inhibitors and lets it go.
TEST(LogindPowerAssertions, HoldsAndReleasesARealInhibitor)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")).value())
        GTEST_SKIP() << "no system bus with logind here";
    LogindPowerAssertions assertions;
    const quint32 id = assertions.create(PowerAssertions::Kind::system, QStringLiteral("Quendle test"));
    if (id == 0)
        GTEST_SKIP() << "logind refused an inhibitor to this user";
    const qint32 own = qint32(QCoreApplication::applicationPid());
    auto ours = [&] {
        for (const PowerAssertion &a : assertions.current())
            if (a.pid == own && a.reason == QStringLiteral("Quendle test"))
                return true;
        return false;
    };
    EXPECT_TRUE(ours());
    assertions.release(id);
    EXPECT_FALSE(ours());
}

TEST(LogindSleepEvents, BuiltInPanelsByConnectorName)
{
    for (const char *name : {"eDP-1", "LVDS1", "DSI-1"})
        EXPECT_TRUE(LogindSleepEvents::isBuiltInPanel(QString::fromLatin1(name))) << name;
    for (const char *name : {"HDMI-1", "DP-2", "Virtual-1", ""})
        EXPECT_FALSE(LogindSleepEvents::isBuiltInPanel(QString::fromLatin1(name))) << name;
}

TEST(KeepAwakeRuleWatcher, RunningAppsComeFromTheUsersProcessEnvironments)
{
    QTemporaryDir proc;
    writeSystemFile(proc.path() + QStringLiteral("/100/environ"),
                    QByteArray("HOME=/home/u") + '\0' + "GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.Nautilus.desktop" + '\0');
    writeSystemFile(proc.path() + QStringLiteral("/101/environ"), QByteArray("FLATPAK_ID=org.mozilla.firefox\0", 31));
    writeSystemFile(proc.path() + QStringLiteral("/self/environ"), QByteArray("FLATPAK_ID=not.a.pid\0", 21));
    EXPECT_EQ(KeepAwakeRuleWatcher::runningApps(proc.path()),
              (QSet<QString>{QStringLiteral("org.gnome.Nautilus"), QStringLiteral("org.mozilla.firefox")}));
}

TEST(KeepAwakeRuleWatcher, OnlyActiveSourcesAndWatchedAppsCall)
{
    KeepAwakeRuleWatcher watcher([] { return QSet<QString>{QStringLiteral("org.gnome.Nautilus")}; });
    int calls = 0;
    watcher.onChange = [&calls] { ++calls; };
    watcher.update({KeepAwakeRules::Source::powerSource}, {});
    watcher.sourceChanged(KeepAwakeRules::Source::displays);
    watcher.sourceChanged(KeepAwakeRules::Source::powerSource);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watcher.runningWatchedApps().isEmpty());

    watcher.update({KeepAwakeRules::Source::apps}, {QStringLiteral("org.gnome.Nautilus"), QStringLiteral("org.other.App")});
    for (int i = 0; i < 200 && watcher.runningWatchedApps().isEmpty(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(watcher.runningWatchedApps(), QSet<QString>{QStringLiteral("org.gnome.Nautilus")});
    EXPECT_EQ(calls, 2);
    watcher.update({}, {});
    watcher.sourceChanged(KeepAwakeRules::Source::powerSource);
    EXPECT_EQ(calls, 2);
}

TEST(HelperInstallPrep, ChecksEveryShippedFileAgainstTheBuild)
{
    QTemporaryDir dir;
    const HelperInstallPrep::Files files{dir.path() + QStringLiteral("/helper"), dir.path() + QStringLiteral("/a.service"),
                                         dir.path() + QStringLiteral("/a.socket")};
    using R = HelperInstallPrep::Result;
    // Without a recorded digest, nothing is read.
    EXPECT_EQ(HelperInstallPrep::check(files, {}).result, R::unsignedBuild);
    const QString upper = QString(64, u'A');
    EXPECT_EQ(HelperInstallPrep::check(files, {upper, upper, upper}).result, R::unsignedBuild);

    const QString binary = writeSystemFile(files.binary, "daemon");
    const QString service = writeSystemFile(files.serviceUnit, "[Service]");
    const QString socket = writeSystemFile(files.socketUnit, "[Socket]");
    const QString other = QString(64, u'0');
    EXPECT_EQ(HelperInstallPrep::check({files.binary, files.serviceUnit, dir.path() + QStringLiteral("/gone")},
                                       {binary, service, socket}).result,
              R::helperMissing);
    EXPECT_EQ(HelperInstallPrep::check(files, {other, service, socket}).result, R::binaryMismatch);
    EXPECT_EQ(HelperInstallPrep::check(files, {binary, other, socket}).result, R::settingsChanged);
    const HelperInstallPrep ready = HelperInstallPrep::check(files, {binary, service, socket});
    EXPECT_EQ(ready.result, R::ready);
    EXPECT_EQ(ready.binarySHA256, binary);
    EXPECT_EQ(ready.socketSHA256, socket);
    EXPECT_EQ(HelperInstallPrep::message(R::binaryMismatch),
              QStringLiteral("The helper in the app isn't the one this build shipped — reinstall Quendle."));
}

TEST(SocketClosedLidHelperClient, AnUntrustedDaemonIsNeverSpokenTo)
{
    QTemporaryDir dir;
    const SocketClosedLidHelperClient::Paths paths{dir.path() + QStringLiteral("/sock"), dir.path() + QStringLiteral("/helper"),
                                                   dir.path() + QStringLiteral("/a.service"), dir.path() + QStringLiteral("/a.socket")};
    const QString digest = writeSystemFile(paths.binary, "daemon");
    writeSystemFile(paths.serviceUnit, "s");
    writeSystemFile(paths.socketUnit, "s");
    // A daemon others may write: installed, but not valid (whoever runs the test).
    QFile::setPermissions(paths.binary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                            | QFile::ReadOther | QFile::WriteOther);
    SocketClosedLidHelperClient client(paths, digest.toLatin1());
    EXPECT_TRUE(client.helperInstalled());
    EXPECT_TRUE(client.hasIdentity());
    EXPECT_FALSE(client.installedHelperValid());
    EXPECT_FALSE(SocketClosedLidHelperClient(paths, QByteArray()).hasIdentity());

    QObject context;
    bool answered = false;
    std::optional<ClosedLidHelperStatus> got = ClosedLidHelperStatus{};
    client.status(&context, [&](std::optional<ClosedLidHelperStatus> s) {
        answered = true;
        got = s;
    });
    for (int i = 0; i < 500 && !answered; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got);
}
