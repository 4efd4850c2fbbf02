#include "WembrelCore/keepawake/ClosedLidLaunchCheck.h"
#include "WembrelCore/keepawake/CPUSampler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace quendle {
namespace {

ClosedLidHelperStatus launchStatus(qint64 version, bool holding)
{
    ClosedLidHelperStatus s;
    s.helperVersion = version;
    s.ok = true;
    s.holding = holding;
    return s;
}

TEST(ClosedLidLaunchCheck, JudgesTheInstalledHelper)
{
    struct Case {
        InstalledHelperFile file;
        bool rootOnly;
    };
    const Case cases[] = {
        {{true, 0, 0755}, true}, {{true, 0, 0700}, true},   {{true, 0, 0775}, false},
        {{true, 0, 0757}, false}, {{true, 501, 0755}, false}, {{false, 0, 0755}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.file.isRootOnly(), c.rootOnly) << c.file.permissions;

    const InstalledHelperFile good{true, 0, 0755};
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, true, launchStatus(5, false), 5), HelperState::ready);
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, true, launchStatus(4, false), 5), HelperState::needsUpdate);
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, true, std::nullopt, 5), HelperState::unreachable);
    EXPECT_EQ(ClosedLidLaunchCheck::state(good, false, launchStatus(5, false), 5), HelperState::needsRepair);
    EXPECT_EQ(ClosedLidLaunchCheck::state(InstalledHelperFile{true, 0, 0777}, true, launchStatus(5, false), 5),
              HelperState::needsRepair);
    EXPECT_EQ(ClosedLidLaunchCheck::state(std::nullopt, true, launchStatus(5, false), 5), HelperState::needsRepair);

    QTemporaryDir dir;
    const auto folder = InstalledHelperFile::read(dir.path());
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder->isRegularFile);
    EXPECT_FALSE(InstalledHelperFile::read(dir.filePath(QStringLiteral("missing"))));
}

TEST(ClosedLidLaunchCheck, RetryAndHandoff)
{
    EXPECT_EQ(HelperRetry::probeDelay(-3), 30);
    EXPECT_EQ(HelperRetry::probeDelay(0), 30);
    EXPECT_EQ(HelperRetry::probeDelay(4), 480);
    EXPECT_EQ(HelperRetry::probeDelay(5), 600);
    EXPECT_EQ(HelperRetry::probeDelay(20), 600);
    EXPECT_TRUE(LidLeaseHandoff::releaseAfterLostRenew(std::nullopt));
    EXPECT_TRUE(LidLeaseHandoff::releaseAfterLostRenew(launchStatus(5, false)));
    EXPECT_FALSE(LidLeaseHandoff::releaseAfterLostRenew(launchStatus(5, true)));
}


// Runs HelperRetry::ask with an operation that answers from a list (none once
// the list is used up) and sleeps that only count; returns the tries made.
struct RetryRun {
    QList<std::optional<int>> answers;
    int tries = 0;
    QList<double> waits;
    std::function<bool()> keepGoing = [] { return true; };
    std::optional<std::optional<int>> result;

    void run(int attempts)
    {
        HelperRetry::ask<int>(
            attempts, 30, keepGoing,
            [this](std::function<void(std::optional<int>)> reply) {
                const std::optional<int> answer = tries < answers.size() ? answers.at(tries) : std::nullopt;
                ++tries;
                reply(answer);
            },
            [this](std::optional<int> value) { result = value; },
            [this](double seconds, std::function<void()> then) {
                waits.append(seconds);
                then();
            });
    }
};

TEST(HelperRetry, AsksUntilAnAnswerOrTheLastTry)
{
    RetryRun never;
    never.run(3);
    EXPECT_EQ(never.tries, 3);
    EXPECT_EQ(never.waits, (QList<double>{30, 30}));
    ASSERT_TRUE(never.result);
    EXPECT_FALSE(*never.result);

    RetryRun second;
    second.answers = {std::nullopt, 7};
    second.run(3);
    EXPECT_EQ(second.tries, 2);
    EXPECT_EQ(*second.result, 7);

    RetryRun zero;
    zero.run(0);
    EXPECT_EQ(zero.tries, 1);
    EXPECT_TRUE(zero.waits.isEmpty());

    // Told to stop during the first wait: one try, then none.
    RetryRun stopped;
    int asked = 0;
    stopped.keepGoing = [&asked] { return ++asked < 2; };
    stopped.run(3);
    EXPECT_EQ(stopped.tries, 1);
    EXPECT_EQ(stopped.waits.size(), 1);
    ASSERT_TRUE(stopped.result);
    EXPECT_FALSE(*stopped.result);
}

TEST(CPUSampler, ResidentMemoryFromStatm)
{
    QTemporaryDir proc;
    ASSERT_TRUE(QDir(proc.path()).mkpath(QStringLiteral("42")));
    QFile statm(proc.path() + QStringLiteral("/42/statm"));
    ASSERT_TRUE(statm.open(QIODevice::WriteOnly));
    statm.write("5000 300 100 10 0 200 0\n");
    statm.close();
    EXPECT_EQ(CPUSampler::residentMemory(42, proc.path()), std::optional<quint64>(300ull * quint64(::sysconf(_SC_PAGESIZE))));
    EXPECT_EQ(CPUSampler::residentMemory(0, proc.path()), std::nullopt);
    EXPECT_EQ(CPUSampler::residentMemory(43, proc.path()), std::nullopt);
    // This process itself has some resident memory.
    EXPECT_GT(CPUSampler::residentMemory(qint32(::getpid())).value_or(0), 0u);
}

} // namespace
} // namespace quendle
