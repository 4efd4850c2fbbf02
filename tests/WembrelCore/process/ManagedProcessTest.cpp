#include "WembrelCore/process/ManagedProcess.h"

#include "ProcessTestSupport.h"
#include "WembrelCore/process/ExecutableLocator.h"
#include "WembrelCore/process/ProcessRegistry.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace quendle;
using quendle::testing::waitUntil;

namespace {

QStringList ring(qsizetype maxLines, const QList<QByteArray> &chunks)
{
    LineRing lines(maxLines);
    for (const QByteArray &chunk : chunks)
        lines.append(chunk.constData(), chunk.size());
    lines.finish();
    return lines.lines();
}

std::shared_ptr<ManagedProcess> startSh(const QString &script, qsizetype maxLines = 100,
                                        std::function<void()> onChange = nullptr)
{
    return ManagedProcess::start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, std::nullopt,
                                 std::nullopt, maxLines, std::move(onChange));
}

bool ended(const std::shared_ptr<ManagedProcess> &process)
{
    return waitUntil([&] { return !process->isRunning(); }, 5);
}

} // namespace

TEST(LineRing, KeepsTheNewestLines)
{
    QByteArray numbered;
    for (int i = 1; i <= 25; ++i)
        numbered += QByteArray::number(i) + '\n';
    QStringList lastTen;
    for (int i = 16; i <= 25; ++i)
        lastTen << QString::number(i);
    EXPECT_EQ(ring(10, {numbered}), lastTen);
    EXPECT_EQ(ring(3, {numbered}), lastTen); // raised to 10
    EXPECT_EQ(ring(10, {"a\r\nb"}), (QStringList{"a\r", "b"}));
    EXPECT_EQ(ring(10, {"a", "b\n", "c"}), (QStringList{"ab", "c"}));
}

TEST(LineRing, OutputWithoutLineFeedsStillShows)
{
    const QByteArray big(70'000, 'x');
    const QStringList lines = ring(10, {big.left(40'000), big.mid(40'000), "tail"});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 70'000);
    EXPECT_EQ(lines[1], QStringLiteral("tail"));
}

TEST(ManagedProcess, MergesBothStreamsInOrderAndReportsTheExit)
{
    auto changes = std::make_shared<std::atomic<int>>(0);
    auto process = startSh(QStringLiteral("echo out; echo err >&2; printf last; exit 5"), 100, [changes] { ++*changes; });
    EXPECT_EQ(process->command(), QStringLiteral("/bin/sh -c echo out; echo err >&2; printf last; exit 5"));
    EXPECT_FALSE(process->id().isNull());
    ASSERT_TRUE(ended(process));
    EXPECT_EQ(process->exitStatus(), 5);
    ASSERT_TRUE(waitUntil([&] { return process->lines().size() == 3; }));
    EXPECT_EQ(process->lines(), (QStringList{"out", "err", "last"}));
    EXPECT_GE(changes->load(), 2);
    // Not registered: its owner decides when it ends.
    EXPECT_FALSE(ProcessRegistry::shared().contains(process->pid()));
}

TEST(ManagedProcess, StopAndKillReportTheSignal)
{
    auto stopped = startSh(QStringLiteral("exec sleep 30"));
    stopped->stop();
    ASSERT_TRUE(ended(stopped));
    EXPECT_EQ(stopped->exitStatus(), 143);

    auto killed = startSh(QStringLiteral("exec sleep 30"));
    killed->kill();
    ASSERT_TRUE(ended(killed));
    EXPECT_EQ(killed->exitStatus(), 137);
    killed->kill(); // after the exit: nothing is sent
}

TEST(ManagedProcess, PathIsTheToolSearchPathsAndFolderIsUsed)
{
    auto process = ManagedProcess::start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $PATH; pwd")},
                                         QStringLiteral("/tmp"), QHash<QString, QString>{{"PATH", "/nowhere"}}, 10);
    ASSERT_TRUE(ended(process));
    ASSERT_TRUE(waitUntil([&] { return process->lines().size() == 2; }));
    EXPECT_EQ(process->lines(),
              (QStringList{QString::fromUtf8(ExecutableLocator::searchPathVariable()), QStringLiteral("/tmp")}));
}

TEST(ManagedProcess, BadExecutableThrowsWithoutSpawning)
{
    try {
        ManagedProcess::start(QStringLiteral("bin/sh"), {}, std::nullopt, std::nullopt, 10);
        ADD_FAILURE() << "no error";
    } catch (const ManagedProcessError &error) {
        EXPECT_EQ(error.kind(), ManagedProcessError::Kind::invalidExecutable);
    }
}
