#include "Wembrel/platform/linux/DesktopNotifier.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

// Plays the desktop's notification service on a private bus.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString app;
        uint replaces = 0;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Call> calls;
    std::function<void()> onCall;

public slots:
    uint Notify(const QString &app, uint replaces, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int)
    {
        calls.append({app, replaces, summary, body, hints});
        if (onCall)
            onCall();
        return uint(calls.size());
    }
};

} // namespace

TEST(NotifierTest, EveryPostIsANewNotificationWithItsSoundChoice)
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    QTemporaryDir dir;
    const QString address = "unix:path=" + dir.filePath("bus");
    QProcess bus;
    bus.start(daemon, {"--session", "--nofork", "--nopidfile", "--address=" + address, "--print-address=1"});
    ASSERT_TRUE(bus.waitForReadyRead(10000));

    QDBusConnection serverBus = QDBusConnection::connectToBus(address, "notifier-test-server");
    QDBusConnection clientBus = QDBusConnection::connectToBus(address, "notifier-test-client");
    ASSERT_TRUE(serverBus.isConnected());
    NotificationServer server;
    ASSERT_TRUE(serverBus.registerObject("/org/freedesktop/Notifications", &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serverBus.registerService("org.freedesktop.Notifications"));

    DesktopNotifier notifier(clientBus);
    EXPECT_TRUE(notifier.isAvailable());
    QEventLoop loop;
    server.onCall = [&] {
        if (server.calls.size() == 2)
            loop.quit();
    };
    notifier.post("Build finished", "All green", false);
    notifier.post("Build finished", "All green", true);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit); // a guard against hanging, not a measurement
    loop.exec();

    ASSERT_EQ(server.calls.size(), 2);
    for (const auto &call : server.calls) {
        EXPECT_EQ(call.app, "Quendle");
        EXPECT_EQ(call.replaces, 0u) << "no notification replaces another";
        EXPECT_EQ(call.summary, "Build finished");
        EXPECT_EQ(call.body, "All green");
    }
    EXPECT_TRUE(server.calls.at(0).hints.value("suppress-sound").toBool());
    EXPECT_FALSE(server.calls.at(1).hints.contains("suppress-sound"));

    QDBusConnection::disconnectFromBus("notifier-test-server");
    QDBusConnection::disconnectFromBus("notifier-test-client");
    bus.kill();
    bus.waitForFinished();
}

#include "DesktopNotifierTest.moc"
