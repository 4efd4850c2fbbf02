#include "Wembrel/app/InstanceChannel.h"
#include "DescriptorLimit.h"
#include "Wembrel/app/AppBundle.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/integrations/IntegrationKeys.h"
#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>

using namespace quendle;

namespace {

QProcessEnvironment appEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    environment.insert("TMPDIR", home.filePath("tmp"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DESKTOP_AUTOSTART_ID");
    return environment;
}

// Waits for a condition the other process brings about; no time is asserted.
bool eventually(const std::function<bool()> &condition)
{
    for (int i = 0; i < 600; ++i) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}

} // namespace

TEST(InstanceChannelTest, RuntimeFolderIsPrivate)
{
    QTemporaryDir run;
    qputenv("XDG_RUNTIME_DIR", run.path().toUtf8());
    const QString folder = InstanceChannel::runtimeFolder();
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_EQ(folder, run.path() + "/quendle");
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(InstanceChannelTest, ForwardsLinksToTheListener)
{
    QTemporaryDir run;
    InstanceChannel server(run.path());
    InstanceChannel client(run.path());
    EXPECT_EQ(client.forward({ QUrl("quendle://palette") }, 200), InstanceChannel::Forward::noInstance)
        << "nobody listens yet";
    ASSERT_TRUE(server.listen());
    // A second instance starting at the same moment does not take the socket over.
    InstanceChannel latecomer(run.path());
    EXPECT_FALSE(latecomer.listen());
    EXPECT_TRUE(server.isListening());
    QList<QList<QUrl>> received;
    QEventLoop loop;
    QObject::connect(&server, &InstanceChannel::received, &loop, [&](const QList<QUrl> &urls) {
        received.append(urls);
        loop.quit();
    });
    // The client blocks while the server's loop is not running; run it on a thread.
    QThread *thread = QThread::create(
        [&] { EXPECT_EQ(client.forward({ QUrl("quendle://palette") }), InstanceChannel::Forward::taken); });
    thread->start();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit); // a guard against hanging, not a measurement
    loop.exec();
    thread->wait();
    delete thread;
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.at(0), QList<QUrl> { QUrl("quendle://palette") });
}

// Runs the server's loop until `done` holds; the client side runs on a thread.
static void runUntil(const std::function<bool()> &done, const std::function<void()> &client)
{
    QThread *thread = QThread::create(client);
    thread->start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() && thread->isFinished())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit); // a guard against hanging, not a measurement
    loop.exec();
    thread->wait();
    delete thread;
}

TEST(InstanceChannelTest, SocketIsCreatedPrivate)
{
    QTemporaryDir run;
    const mode_t saved = ::umask(022);
    InstanceChannel server(run.path());
    const bool listening = server.listen();
    ::umask(saved);
    ASSERT_TRUE(listening);
    struct stat st { };
    ASSERT_EQ(::lstat(QFile::encodeName(server.path()).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// 65,535 bytes and a link in one line: the line is refused whole, the link is
// not handled and the connection is closed.
TEST(InstanceChannelTest, OverlongLineIsRefusedWholeAndClosed)
{
    QTemporaryDir run;
    InstanceChannel server(run.path());
    ASSERT_TRUE(server.listen());
    int received = 0;
    QObject::connect(&server, &InstanceChannel::received, [&](const QList<QUrl> &) { ++received; });
    bool closedByServer = false;
    std::atomic<bool> clientDone = false;
    runUntil([&] { return clientDone.load(); },
        [&] {
            QLocalSocket socket;
            socket.connectToServer(server.path());
            if (!socket.waitForConnected(5000))
                return;
            socket.write(QByteArray(65535, 'x') + "open quendle://settings/smuggled\n");
            socket.waitForBytesWritten(5000);
            closedByServer = socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(15000);
            clientDone = true;
        });
    EXPECT_TRUE(closedByServer);
    EXPECT_EQ(received, 0);
    EXPECT_EQ(server.connectionCount(), 0);
}

// A sender that gave up (closed both ways) before the instance read it was
// told nothing, so its links are not acted on; the next sender's are.
TEST(InstanceChannelTest, LinksOfASenderThatGaveUpAreNotActedOn)
{
    QTemporaryDir run;
    InstanceChannel server(run.path());
    ASSERT_TRUE(server.listen());
    QList<QUrl> received;
    QObject::connect(&server, &InstanceChannel::received, [&](const QList<QUrl> &urls) { received += urls; });
    {
        QLocalSocket gone;
        gone.connectToServer(server.path());
        ASSERT_TRUE(gone.waitForConnected(5000));
        gone.write("open quendle://settings\n");
        ASSERT_TRUE(gone.waitForBytesWritten(5000));
        gone.abort();
    }
    std::atomic<bool> taken = false;
    runUntil([&] { return taken.load(); },
        [&] {
            InstanceChannel client(run.path());
            taken = client.forward({ QUrl("quendle://palette") }) == InstanceChannel::Forward::taken;
        });
    EXPECT_TRUE(taken.load());
    EXPECT_EQ(received, QList<QUrl> { QUrl("quendle://palette") });
}

// Silent peers are closed after the deadline, and no more than the cap are held.
TEST(InstanceChannelTest, SilentPeersAreClosedAndCapped)
{
    QTemporaryDir run;
    InstanceChannel server(run.path());
    server.setPeerDeadline(300);
    ASSERT_TRUE(server.listen());
    int mostHeld = 0;
    std::atomic<int> closed = 0;
    const int peers = InstanceChannel::maxConnections + 4;
    runUntil(
        [&] {
            mostHeld = std::max(mostHeld, server.connectionCount());
            return closed.load() == peers;
        },
        [&] {
            std::vector<std::unique_ptr<QLocalSocket>> sockets;
            for (int i = 0; i < peers; ++i) {
                sockets.push_back(std::make_unique<QLocalSocket>());
                sockets.back()->connectToServer(server.path());
                sockets.back()->waitForConnected(5000);
            }
            for (auto &socket : sockets) {
                if (socket->state() == QLocalSocket::UnconnectedState || socket->waitForDisconnected(5000))
                    ++closed;
            }
        });
    EXPECT_EQ(closed.load(), peers);
    EXPECT_GT(mostHeld, 0);
    EXPECT_LE(mostHeld, InstanceChannel::maxConnections);
    EXPECT_EQ(server.connectionCount(), 0);
}

// Launches that find the instance full (here of silent peers) are turned away:
// each tries again until it gets in, and is told its link was taken only once
// it was acted on, so every link arrives.
TEST(InstanceChannelTest, LaunchesTurnedAwayTryAgainAndAreConfirmed)
{
    QTemporaryDir run;
    InstanceChannel server(run.path());
    server.setPeerDeadline(1000);
    ASSERT_TRUE(server.listen());
    QStringList received;
    QObject::connect(&server, &InstanceChannel::received, [&](const QList<QUrl> &urls) {
        for (const QUrl &url : urls)
            received.append(url.toString());
    });
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < InstanceChannel::maxConnections; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(server.path());
        ASSERT_TRUE(silent.back()->waitForConnected(5000));
    }
    ASSERT_TRUE(eventually([&] {
        QCoreApplication::processEvents();
        return server.connectionCount() == InstanceChannel::maxConnections;
    }));
    const int senders = 4;
    QStringList sent;
    for (int i = 0; i < senders; ++i)
        sent.append(QStringLiteral("quendle://palette/%1").arg(i));
    std::atomic<int> taken = 0;
    std::atomic<int> finished = 0;
    runUntil([&] { return finished.load() == senders; },
        [&] {
            std::vector<std::thread> threads;
            for (int i = 0; i < senders; ++i) {
                threads.emplace_back([&, i] {
                    InstanceChannel client(run.path());
                    client.setRetryWindow(30000); // a guard against hanging, not a measurement
                    if (client.forward({ QUrl(sent.at(i)) }, 30000) == InstanceChannel::Forward::taken)
                        ++taken;
                    ++finished;
                });
            }
            for (std::thread &thread : threads)
                thread.join();
        });
    EXPECT_EQ(taken.load(), senders);
    received.sort();
    EXPECT_EQ(received, sent);
}

// Out of descriptors, the instance keeps its socket and its file, and serves
// the launch that waited once descriptors are free again.
TEST(InstanceChannelTest, RunningOutOfDescriptorsKeepsTheSocket)
{
    QTemporaryDir run;
    InstanceChannel server(run.path());
    ASSERT_TRUE(server.listen());
    QList<QUrl> received;
    QObject::connect(&server, &InstanceChannel::received, [&](const QList<QUrl> &urls) { received += urls; });
    const int sender = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(sender, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(server.path());
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    {
        const ScopedDescriptorLimit limit(16);
        const std::vector<int> taken = takeDescriptors(0);
        ASSERT_EQ(::connect(sender, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        const QByteArray lines = "open quendle://palette\n";
        ASSERT_EQ(::send(sender, lines.constData(), std::size_t(lines.size()), MSG_NOSIGNAL), lines.size());
        ::shutdown(sender, SHUT_WR);
        // The instance tries to accept while nothing is left.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (const int fd : taken)
            ::close(fd);
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!received.isEmpty())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit); // a guard against hanging, not a measurement
    loop.exec();
    EXPECT_EQ(received, QList<QUrl> { QUrl("quendle://palette") });
    EXPECT_TRUE(server.isListening());
    EXPECT_TRUE(QFileInfo::exists(server.path()));
    char answer[8] = {};
    pollfd p { sender, POLLIN, 0 };
    ASSERT_EQ(::poll(&p, 1, 20000), 1); // a guard, not a measurement
    EXPECT_EQ(::recv(sender, answer, sizeof answer, 0), 3);
    EXPECT_STREQ(answer, "ok\n");
    ::close(sender);
}

// Two real programs: the second hands its link to the first and leaves; the
// first quits on SIGTERM with its clean-quit stamp.
TEST(InstanceChannelProcessTest, SecondLaunchForwardsItsLinkAndSigtermQuitsCleanly)
{
    QTemporaryDir home;
    QDir().mkpath(home.filePath("run"));
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(home.filePath("tmp"));
    const QString configFolder = home.filePath("config") + "/Quendle";
    {
        FileUserDefaults defaults(configFolder, "com.quendle.app");
        SettingsStore settings(defaults);
        settings.setValue(Keys::integrationInbound, true);
        ASSERT_TRUE(defaults.flush());
    }

    QProcess first;
    first.setProcessEnvironment(appEnvironment(home));
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QUENDLE_APP_BINARY, {});
    ASSERT_TRUE(first.waitForStarted());
    const QString socket = home.filePath("run") + "/quendle/instance.sock";
    ASSERT_TRUE(eventually([&] { return QFileInfo::exists(socket); }));

    QProcess second;
    second.setProcessEnvironment(appEnvironment(home));
    second.start(QUENDLE_APP_BINARY, { "quendle://quiet?on=1" });
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    const qint64 firstPid = first.processId();
    ::kill(pid_t(firstPid), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    FileUserDefaults defaults(configFolder, "com.quendle.app");
    SettingsStore settings(defaults);
    EXPECT_TRUE(settings.value(Keys::quietMode)) << "the forwarded link took effect in the first instance";
    const auto stamp = settings.value(Keys::appQuit);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->pid, qint32(firstPid));
}

// SIGINT and SIGHUP quit as cleanly as SIGTERM: clean-quit stamp written, and
// (in a harness run the developer asked for) the run's harness folder removed,
// as is one a killed run left behind.
TEST(InstanceChannelProcessTest, InterruptAndHangUpQuitCleanly)
{
    for (const int signal : { SIGINT, SIGHUP }) {
        QTemporaryDir home;
        QDir().mkpath(home.filePath("run"));
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString stale = home.filePath("tmp") + "/quendle-harness-999999999";
        QDir().mkpath(stale + "/Quendle");

        QProcess app;
        QProcessEnvironment environment = appEnvironment(home);
        environment.insert("WEMBREL_HARNESS", "1");
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QUENDLE_APP_BINARY, {});
        ASSERT_TRUE(app.waitForStarted());
        const qint64 pid = app.processId();
        const QString socket = home.filePath("run") + "/quendle/instance.sock";
        ASSERT_TRUE(eventually([&] { return QFileInfo::exists(socket); }));
        ::kill(pid_t(pid), signal);
        ASSERT_TRUE(app.waitForFinished(30000));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "signal " << signal;
        EXPECT_EQ(app.exitCode(), 0) << "signal " << signal;

        FileUserDefaults defaults(home.filePath("config") + "/Quendle", "com.quendle.app");
        SettingsStore settings(defaults);
        const auto stamp = settings.value(Keys::appQuit);
        ASSERT_TRUE(stamp) << "signal " << signal;
        EXPECT_EQ(stamp->pid, qint32(pid));
        // Release builds ignore the switch: their data stays in the user's folder.
        if (AppBundle::isDevelopment())
            EXPECT_EQ(QDir(home.filePath("tmp")).entryList({"quendle-harness-*"}, QDir::AllEntries), QStringList())
                << "signal " << signal;
    }
}

// A launch whose links the running instance does not confirm says so and
// fails, rather than reporting success.
TEST(InstanceChannelProcessTest, UnconfirmedLinksFailTheLaunch)
{
    QTemporaryDir home;
    QDir().mkpath(home.filePath("run/quendle"));
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(home.filePath("run/quendle"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(home.filePath("tmp"));
    // An instance that hangs up on everyone without acting.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(home.filePath("run/quendle/instance.sock"));
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 16), 0);
    std::atomic<bool> stop = false;
    std::thread refuser([&] {
        while (!stop) {
            pollfd p { listener, POLLIN, 0 };
            if (::poll(&p, 1, 50) > 0) {
                const int fd = ::accept(listener, nullptr, nullptr);
                if (fd >= 0)
                    ::close(fd);
            }
        }
    });

    QProcess launch;
    launch.setProcessEnvironment(appEnvironment(home));
    launch.start(QUENDLE_APP_BINARY, { "quendle://quiet?on=1" });
    const bool ended = launch.waitForFinished(60000);
    stop = true;
    refuser.join();
    ::close(listener);
    ASSERT_TRUE(ended);
    EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(launch.exitCode(), 0);
    EXPECT_TRUE(launch.readAllStandardError().contains("did not take this request"));
}
