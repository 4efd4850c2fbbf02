#include "ClosedLidKit/ClosedLidHelperConnection.h"
#include "ClosedLidKit/HelperTrust.h"

#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendle {
namespace {

// Generous: a loaded machine may be slow to start a child.
constexpr int e2eWaitMs = 15000;

QByteArray ownDigest() { return HelperTrust::sha256OfFile(QStringLiteral("/proc/self/exe"), true).value_or(QByteArray()); }

// Runs the daemon's service code as a child with a socket in a temporary folder.
class HelperDaemonEndToEndTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QProcess daemon;
    QString socketPath() const { return dir.filePath(QStringLiteral("helper.sock")); }
    QString markerPath() const { return dir.filePath(QStringLiteral("state/hold")); }
    QString worldPath() const { return dir.filePath(QStringLiteral("world.json")); }

    void setWorld(const QJsonObject &world) { writeFile(worldPath(), QJsonDocument(world).toJson()); }

    void start(QStringList extra = {}, bool allowSelf = true)
    {
        if (!QFile::exists(worldPath()))
            setWorld({});
        QStringList args{QStringLiteral("--socket"), socketPath(), QStringLiteral("--world"), worldPath(),
                         QStringLiteral("--marker"), markerPath()};
        if (allowSelf)
            args << QStringLiteral("--allow") << QString::fromLatin1(ownDigest());
        if (!extra.contains(QStringLiteral("--console-uid")))
            args << QStringLiteral("--console-uid") << QString::number(::getuid());
        QFile::remove(socketPath()); // an earlier daemon's socket stays behind
        daemon.setStandardErrorFile(logPath(), QIODevice::Append);
        daemon.start(QStringLiteral(QUENDLE_CLOSEDLID_TESTD), args + extra);
        ASSERT_TRUE(daemon.waitForStarted(e2eWaitMs));
        const QDeadlineTimer deadline(e2eWaitMs);
        while (!QFileInfo::exists(socketPath()) && !deadline.hasExpired())
            QThread::msleep(10);
        ASSERT_TRUE(QFileInfo::exists(socketPath())) << log().constData();
    }

    // Polls until the condition holds: the daemon works on its own clock.
    template <typename F>
    bool eventually(F condition)
    {
        const QDeadlineTimer deadline(e2eWaitMs);
        while (!deadline.hasExpired()) {
            if (condition())
                return true;
            QThread::msleep(20);
        }
        return condition();
    }

    // Everything the daemons of this test wrote to standard error.
    QByteArray log() const { return readFile(logPath()); }
    QString logPath() const { return dir.filePath(QStringLiteral("daemon.log")); }

    void TearDown() override
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(e2eWaitMs))
                daemon.kill();
        }
    }
};

TEST_F(HelperDaemonEndToEndTest, HoldRenewReleaseAndStatus)
{
    start();
    ClosedLidHelperConnection client(socketPath());
    const auto first = client.status();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->helperVersion, 5);
    EXPECT_FALSE(first->holding);

    const auto held = client.hold(5, 10, 1);
    ASSERT_TRUE(held);
    ASSERT_TRUE(held->ok) << held->message.value_or(QString()).toStdString();
    EXPECT_TRUE(held->holding);
    EXPECT_TRUE(held->sleepDisabled);
    ASSERT_TRUE(held->hold);
    // Served as 30, 60 and 5.
    EXPECT_EQ(held->hold->leaseSeconds, 30);
    EXPECT_EQ(held->hold->batteryFloor, 5);
    EXPECT_EQ(held->hold->startedAt.secsTo(held->hold->deadline), 60);
    EXPECT_EQ(readFile(markerPath()), QByteArray("prior=0\n"));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(markerPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const auto renewed = client.renew();
    ASSERT_TRUE(renewed);
    EXPECT_TRUE(renewed->ok);

    ClosedLidHelperConnection other(socketPath());
    const auto stranger = other.renew();
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->message, QStringLiteral("No hold to renew"));
    EXPECT_EQ(other.allowSleep()->message, QStringLiteral("Quendle is keeping the computer awake"));

    const auto released = client.release();
    ASSERT_TRUE(released);
    EXPECT_TRUE(released->ok);
    EXPECT_FALSE(released->holding);
    EXPECT_FALSE(released->sleepDisabled);
    EXPECT_EQ(released->lastStop, LidStopReason::released);
    EXPECT_FALSE(QFile::exists(markerPath()));

    const auto allowed = client.allowSleep();
    ASSERT_TRUE(allowed);
    EXPECT_TRUE(allowed->ok);
    EXPECT_TRUE(log().contains("fake: sleep off 1"));
}

TEST_F(HelperDaemonEndToEndTest, ChecksStopTheHoldOnTheirOwn)
{
    struct Case {
        const char *name;
        QJsonObject world;
        LidStopReason reason;
    };
    const Case cases[] = {
        {"lease lapsed", QJsonObject{{QStringLiteral("clockOffset"), 31}}, LidStopReason::leaseLapsed},
        {"deadline", QJsonObject{{QStringLiteral("clockOffset"), 3601}}, LidStopReason::deadline},
        {"too hot", QJsonObject{{QStringLiteral("thermal"), 3}}, LidStopReason::thermal},
        {"battery low",
         QJsonObject{{QStringLiteral("battery"),
                      QJsonObject{{QStringLiteral("percent"), 10}, {QStringLiteral("charging"), false}}}},
         LidStopReason::battery},
    };
    start();
    ClosedLidHelperConnection client(socketPath());
    for (const Case &c : cases) {
        setWorld({});
        const auto held = client.hold(30, 3600, 20);
        ASSERT_TRUE(held && held->ok) << c.name;
        setWorld(c.world);
        std::optional<ClosedLidHelperStatus> last;
        EXPECT_TRUE(eventually([&] {
            last = client.status();
            return last && !last->holding;
        })) << c.name;
        ASSERT_TRUE(last) << c.name;
        EXPECT_EQ(last->lastStop, c.reason) << c.name;
        EXPECT_FALSE(last->sleepDisabled) << c.name;
    }
}

TEST_F(HelperDaemonEndToEndTest, AClientThatGoesAwayEndsItsHoldAtOnce)
{
    start();
    ClosedLidHelperConnection owner(socketPath());
    ClosedLidHelperConnection watcher(socketPath());
    const auto held = owner.hold(900, 3600, 20);
    ASSERT_TRUE(held && held->ok) << log().constData();
    const auto seen = watcher.status();
    ASSERT_TRUE(seen && seen->holding) << log().constData();
    owner.disconnect();
    std::optional<ClosedLidHelperStatus> last;
    EXPECT_TRUE(eventually([&] {
        last = watcher.status();
        return last && !last->holding;
    }));
    EXPECT_EQ(last->lastStop, LidStopReason::connectionLost);
    EXPECT_FALSE(last->sleepDisabled);
    EXPECT_TRUE(log().contains("client went away: restoring sleep"));
}

TEST_F(HelperDaemonEndToEndTest, RefusesPeersItDoesNotKnow)
{
    struct Case {
        const char *name;
        QStringList extra;
        bool allowSelf;
        const char *logLine;
    };
    const Case cases[] = {
        {"another executable", {QStringLiteral("--allow"), QString(64, u'0')}, false,
         "refused a client: unknown executable"},
        {"no digests compiled in", {}, false, "unsigned helper: refusing connections"},
        {"not the console user", {QStringLiteral("--console-uid"), QString::number(::getuid() + 1)}, true,
         "refused a client: not the console user"},
    };
    for (const Case &c : cases) {
        start(c.extra, c.allowSelf);
        ClosedLidHelperConnection client(socketPath());
        EXPECT_FALSE(client.status()) << c.name;
        EXPECT_FALSE(client.hold(300, 3600, 20)) << c.name;
        EXPECT_TRUE(eventually([&] { return log().contains(c.logLine); })) << c.name;
        daemon.terminate();
        ASSERT_TRUE(daemon.waitForFinished(e2eWaitMs));
    }
}

TEST_F(HelperDaemonEndToEndTest, RefusesAnotherUid)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a client under another uid";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        GTEST_SKIP() << "setpriv is not installed";
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
    start();
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    auto probe = [&](const QStringList &prefix) {
        QProcess p;
        p.start(prefix.isEmpty() ? self : setpriv, prefix + QStringList{QStringLiteral("--probe"), socketPath()});
        p.waitForFinished(e2eWaitMs);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? p.readAllStandardOutput().trimmed()
                                                                             : QByteArray("no run");
    };
    ASSERT_EQ(probe({}), QByteArray("status"));
    const QByteArray other = probe({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                    QStringLiteral("--clear-groups"), self});
    if (other == "no run")
        GTEST_SKIP() << "the test executable cannot run as uid 65534 here";
    EXPECT_EQ(other, QByteArray("none"));
    EXPECT_TRUE(eventually([&] { return log().contains("refused a client: not the console user"); }));
}

TEST_F(HelperDaemonEndToEndTest, SigtermPutsSleepBackAndExitsCleanly)
{
    start();
    ClosedLidHelperConnection client(socketPath());
    const auto held = client.hold(900, 3600, 20);
    ASSERT_TRUE(held && held->ok) << log().constData();
    daemon.terminate();
    ASSERT_TRUE(daemon.waitForFinished(e2eWaitMs));
    EXPECT_EQ(daemon.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(daemon.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_TRUE(log().contains("fake: sleep off 0"));
    EXPECT_FALSE(log().contains("fake: lid check"));
}

TEST_F(HelperDaemonEndToEndTest, AHoldLeftBehindIsPutBackAtStartAndIdleExitFollows)
{
    writeFile(markerPath(), "prior=0\n");
    start({QStringLiteral("--idle-ms"), QStringLiteral("300")});
    ASSERT_TRUE(daemon.waitForFinished(e2eWaitMs));
    EXPECT_EQ(daemon.exitCode(), 0);
    EXPECT_TRUE(log().contains("found a hold left behind: restoring sleep"));
    EXPECT_FALSE(QFile::exists(markerPath()));
}

// Raw socket, for what the real client never sends.
int rawConnect(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray rawReadAll(int fd)
{
    QByteArray out;
    char buffer[4096];
    timeval timeout{15, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return out;
        out.append(buffer, n);
        if (out.endsWith('\n'))
            return out;
    }
}

TEST_F(HelperDaemonEndToEndTest, BadLinesAreRefused)
{
    start();
    const int fd = rawConnect(socketPath());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::send(fd, "{\"call\":\"sleepNow\"}\n", 20, MSG_NOSIGNAL), 20);
    const auto reply = ClosedLidHelperStatus::decode(rawReadAll(fd).trimmed());
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->message, QStringLiteral("Refused: not a request"));

    const QByteArray huge(ClosedLidHelperProtocol::maxLine + 10, 'x');
    ::send(fd, huge.constData(), size_t(huge.size()), MSG_NOSIGNAL);
    EXPECT_EQ(rawReadAll(fd), QByteArray());
    ::close(fd);
    EXPECT_TRUE(eventually([&] { return log().contains("refused a request over the size limit"); }));
}

// A process connects, and a process that shares the connection sends while the
// one that connected runs the accepted executable (it exec'd it after the
// connect). The daemon is stopped meanwhile, so it checks only after the exec.
TEST_F(HelperDaemonEndToEndTest, RefusesRequestsFromAnotherProcessThanTheOneItChecked)
{
    const QString sleep = QFileInfo(QStandardPaths::findExecutable(QStringLiteral("sleep"))).canonicalFilePath();
    ASSERT_FALSE(sleep.isEmpty());
    const QByteArray sleepDigest = HelperTrust::sha256OfFile(sleep, true).value_or(QByteArray());
    ASSERT_FALSE(sleepDigest.isEmpty());
    start({QStringLiteral("--allow"), QString::fromLatin1(sleepDigest)}, false);
    const pid_t daemonPid = pid_t(daemon.processId());
    ASSERT_EQ(::kill(daemonPid, SIGSTOP), 0);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    const QByteArray native = QFile::encodeName(socketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const QByteArray sleepNative = QFile::encodeName(sleep);
    const pid_t connector = ::fork();
    if (connector == 0) {
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            ::_exit(1);
        char *const argv[] = {const_cast<char *>(sleepNative.constData()), const_cast<char *>("60"), nullptr};
        ::execv(sleepNative.constData(), argv);
        ::_exit(2);
    }
    ASSERT_GT(connector, 0);
    const QString connectorExe = QStringLiteral("/proc/%1/exe").arg(connector);
    const bool execd = eventually([&] { return QFileInfo(connectorExe).canonicalFilePath() == sleep; });

    const QByteArray request = ClosedLidHelperProtocol::encodeRequest({ClosedLidHelperProtocol::Call::status}) + '\n';
    const bool sent = execd && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size();
    ::kill(daemonPid, SIGCONT);
    const QByteArray reply = sent ? rawReadAll(fd) : QByteArray();
    ::close(fd);
    ::kill(connector, SIGKILL);
    ::waitpid(connector, nullptr, 0);

    ASSERT_TRUE(execd);
    ASSERT_TRUE(sent);
    EXPECT_EQ(reply, QByteArray()) << "served a process it never checked";
    EXPECT_TRUE(eventually([&] { return log().contains("refused a request from another process than the admitted one"); }));
}

} // namespace
} // namespace quendle
