#include "WembrelCore/process/BoundedCall.h"

#include "ProcessTestSupport.h"
#include "WembrelCore/process/ProcessRegistry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

using namespace quendle;
using quendle::testing::processGone;
using quendle::testing::waitUntil;

TEST(BoundedCall, RunGivesTheResultOrNothingAfterTheLimit)
{
    EXPECT_EQ(BoundedCall::run<int>(1, [] { return 42; }), 42);

    auto finished = std::make_shared<std::atomic<bool>>(false);
    const auto late = BoundedCall::run<QString>(0.05, [finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        finished->store(true);
        return QStringLiteral("late");
    });
    EXPECT_EQ(late, std::nullopt);
    EXPECT_FALSE(finished->load());
    EXPECT_TRUE(waitUntil([&] { return finished->load(); })); // the work was not cancelled
}

TEST(BoundedCall, RunProcessGivesTheExitStatus)
{
    EXPECT_EQ(BoundedCall::runProcess("/bin/true", {}, 5), 0);
    EXPECT_EQ(BoundedCall::runProcess("/bin/false", {}, 5), 1);
    EXPECT_EQ(BoundedCall::runProcess("/bin/sh", {"-c", "exit 7"}, 5), 7);
    EXPECT_EQ(BoundedCall::runProcess("/bin/sh", {"-c", "cat; exit 0"}, 5), 0); // empty input
    EXPECT_EQ(BoundedCall::runProcess("/no/such/tool", {}, 5), std::nullopt);
    EXPECT_EQ(BoundedCall::runProcess("true", {}, 5), std::nullopt);
}

TEST(BoundedCall, RunProcessPastItsLimitIsKilledEvenIfItIgnoresTerminate)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pid");
    const auto status = BoundedCall::runProcess(
        "/bin/sh", {"-c", QStringLiteral("echo $$ > %1; trap '' TERM; while :; do sleep 0.05; done").arg(pidFile)},
        1.0); // time for a loaded machine to write the pid before the limit
    EXPECT_EQ(status, std::nullopt);
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = file.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(ProcessRegistry::shared().contains(pid)); // quitting would still end it
    EXPECT_TRUE(waitUntil([&] { return processGone(pid); }, 5));
    EXPECT_TRUE(waitUntil([&] { return !ProcessRegistry::shared().contains(pid); }));
}

TEST(BoundedCall, GateLetsOneIn)
{
    BoundedCall::Gate gate;
    EXPECT_TRUE(gate.enter());
    EXPECT_FALSE(gate.enter());
    gate.leave();
    gate.leave(); // leaving a free gate keeps it free
    EXPECT_TRUE(gate.enter());
}
