#include "WembrelCore/runtime/SafeKill.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quendle;

namespace {

struct Sleeper {
    QProcess process;
    Sleeper()
    {
        process.start("/bin/sleep", { "600" });
        process.waitForStarted(30000);
    }
    ~Sleeper()
    {
        process.kill();
        process.waitForFinished(30000);
    }
    qint32 pid() const { return qint32(process.processId()); }
};

} // namespace

TEST(SafeKill, RefusesWhatItMustNotStop)
{
    EXPECT_EQ(SafeKill::terminate({ 0, 0, "/x" }, false), KillResult::notPermitted(SafeKill::systemRefusal));
    EXPECT_EQ(
        SafeKill::terminate({ 1, 0, "/sbin/init" }, true).message(), "System processes can't be stopped from Quendle.");
    EXPECT_EQ(SafeKill::terminate({ ::getpid(), 0, "/x" }, false).message(),
        QStringLiteral("Quendle can't stop itself here \u2014 use Quit."));

    QProcess ended;
    ended.start("/bin/true");
    ASSERT_TRUE(ended.waitForStarted(30000));
    const qint32 gone = qint32(ended.processId());
    ASSERT_TRUE(ended.waitForFinished(30000));
    EXPECT_EQ(SafeKill::terminate({ gone, 1, "/bin/true" }, false).message(), "It had already stopped.");

    // Another user's process is refused before its identity is compared.
    Sleeper sleeper;
    const auto identity = ProcessInspector::identity(sleeper.pid());
    ASSERT_TRUE(identity);
    QTemporaryDir fake;
    QDir().mkpath(fake.filePath(QString::number(sleeper.pid())));
    QFile status(fake.filePath(QString::number(sleeper.pid()) + "/status"));
    ASSERT_TRUE(status.open(QIODevice::WriteOnly));
    status.write("Uid:\t4242\t4242\t4242\t4242\n");
    status.close();
    EXPECT_EQ(SafeKill::terminate(*identity, true, {}, fake.path()).message(),
        "This process belongs to another user or the system.");
    EXPECT_EQ(sleeper.process.state(), QProcess::Running);
}

TEST(SafeKill, StopsOnlyTheScannedProcess)
{
    Sleeper sleeper;
    const auto identity = ProcessInspector::identity(sleeper.pid());
    ASSERT_TRUE(identity);
    ProcessIdentity later = *identity;
    later.startTime += 1;
    EXPECT_EQ(SafeKill::terminate(later, true), KillResult::processChanged());
    ProcessIdentity elsewhere = *identity;
    elsewhere.path = "/bin/other";
    EXPECT_EQ(SafeKill::terminate(elsewhere, true).message(),
        "That process changed since the last scan, so nothing was stopped. Refresh and try again.");
    EXPECT_EQ(sleeper.process.state(), QProcess::Running);

    // An app that accepts the quit request gets no signal.
    bool asked = false;
    EXPECT_EQ(SafeKill::terminate(*identity, false, [&](qint32 pid) { return asked = pid == sleeper.pid(); }),
        KillResult::sent());
    EXPECT_TRUE(asked);
    EXPECT_EQ(sleeper.process.state(), QProcess::Running);

    asked = false;
    EXPECT_EQ(SafeKill::terminate(*identity, false, [&](qint32) { return !(asked = true); }).message(), "Stopped.");
    EXPECT_TRUE(asked);
    ASSERT_TRUE(sleeper.process.waitForFinished(30000));
    EXPECT_EQ(sleeper.process.exitStatus(), QProcess::CrashExit);
}

TEST(SafeKill, ForceSkipsTheQuitRequest)
{
    Sleeper sleeper;
    const auto identity = ProcessInspector::identity(sleeper.pid());
    ASSERT_TRUE(identity);
    bool asked = false;
    EXPECT_EQ(SafeKill::terminate(*identity, true, [&](qint32) { return asked = true; }), KillResult::sent());
    EXPECT_FALSE(asked);
    ASSERT_TRUE(sleeper.process.waitForFinished(30000));

    using M = SafeKill::Method;
    EXPECT_EQ(SafeKill::method(true, true), (M { M::Kind::signal, SIGKILL }));
    EXPECT_EQ(SafeKill::method(false, true), (M { M::Kind::quitApp, 0 }));
    EXPECT_EQ(SafeKill::method(false, false), (M { M::Kind::signal, SIGTERM }));
}
