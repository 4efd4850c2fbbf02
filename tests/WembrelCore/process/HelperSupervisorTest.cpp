#include "WembrelCore/process/HelperSupervisor.h"

#include "ProcessTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace quendle;
using quendle::testing::Inbox;
using quendle::testing::waitUntil;

namespace {

// A clock the test moves and restarts the test fires by hand.
struct FakeTiming
{
    std::atomic<double> now{1000};
    std::mutex mutex;
    std::vector<double> delays;
    std::vector<std::function<void()>> pending;

    HelperSupervisor::Timing timing()
    {
        return {[this] { return now.load(); },
                [this](double seconds, std::function<void()> task) {
                    std::lock_guard lock(mutex);
                    delays.push_back(seconds);
                    pending.push_back(std::move(task));
                }};
    }
    std::size_t scheduled()
    {
        std::lock_guard lock(mutex);
        return delays.size();
    }
    std::vector<double> allDelays()
    {
        std::lock_guard lock(mutex);
        return delays;
    }
    void fireNext()
    {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex);
            ASSERT_FALSE(pending.empty());
            task = std::move(pending.front());
            pending.erase(pending.begin());
        }
        task();
    }
};

// Each child says hello and ends when it reads a line.
const QStringList waitForLine{QStringLiteral("-c"), QStringLiteral("echo hello; read x")};

} // namespace

TEST(HelperSupervisor, QuickFailuresBackOffAndALongRunStartsOver)
{
    FakeTiming fake;
    // Shared with the callbacks: a child started just before stop() may still print.
    auto lines = std::make_shared<Inbox<QString>>();
    auto exits = std::make_shared<Inbox<int>>();
    auto supervisor = HelperSupervisor::create(QStringLiteral("/bin/sh"), waitForLine, 1, 60,
                                               [lines](const QString &line) { lines->put(line); }, fake.timing());
    supervisor->setOnExit([exits](std::int32_t code) { exits->put(code); });
    supervisor->start();

    for (std::size_t run = 1; run <= 4; ++run) {
        ASSERT_TRUE(lines->waitForCount(run)) << "run " << run;
        ASSERT_TRUE(waitUntil([&] { return supervisor->isRunning(); }));
        if (run == 4)
            fake.now = fake.now + 60; // this one lasts a minute
        supervisor->send(QStringLiteral("bye\n"));
        ASSERT_TRUE(waitUntil([&] { return fake.scheduled() == run; })) << "run " << run;
        EXPECT_FALSE(supervisor->isRunning());
        fake.fireNext();
    }
    EXPECT_EQ(fake.allDelays(), (std::vector<double>{1, 2, 4, 1}));
    EXPECT_EQ(supervisor->failures(), 3);
    EXPECT_EQ(exits->items(), (std::vector<int>{0, 0, 0, 0}));
    supervisor->stop();
}

TEST(HelperSupervisor, DelayIsCappedAtTheMaximum)
{
    FakeTiming fake;
    auto supervisor = HelperSupervisor::create(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 1")},
                                               1, 5, nullptr, fake.timing());
    supervisor->start();
    for (std::size_t n = 1; n <= 5; ++n) {
        ASSERT_TRUE(waitUntil([&] { return fake.scheduled() == n; }));
        fake.fireNext();
    }
    ASSERT_TRUE(waitUntil([&] { return fake.scheduled() == 6; }));
    supervisor->stop();
    EXPECT_EQ(fake.allDelays(), (std::vector<double>{1, 2, 4, 5, 5, 5}));
}

TEST(HelperSupervisor, FailedStartsCountAndRetryWithoutExitCallbacks)
{
    FakeTiming fake;
    int exitCalls = 0;
    auto supervisor = HelperSupervisor::create(QStringLiteral("/no/such/helper"), {}, 1, 60, nullptr, fake.timing());
    supervisor->setOnExit([&](std::int32_t) { ++exitCalls; });
    supervisor->start();
    EXPECT_EQ(supervisor->failures(), 1);
    fake.fireNext();
    EXPECT_EQ(supervisor->failures(), 2);
    EXPECT_EQ(fake.allDelays(), (std::vector<double>{1, 2}));
    EXPECT_EQ(exitCalls, 0);
    supervisor->send(QStringLiteral("nobody listens\n")); // no child: nothing happens
    supervisor->stop();
}

TEST(HelperSupervisor, StopCancelsThePendingRestartAndSilencesTheChild)
{
    FakeTiming fake;
    // Shared with the callbacks: a child started just before stop() may still print.
    auto lines = std::make_shared<Inbox<QString>>();
    auto exits = std::make_shared<Inbox<int>>();
    auto supervisor = HelperSupervisor::create(QStringLiteral("/bin/sh"), waitForLine, 1, 60,
                                               [lines](const QString &line) { lines->put(line); }, fake.timing());
    supervisor->setOnExit([exits](std::int32_t code) { exits->put(code); });
    supervisor->start();
    ASSERT_TRUE(lines->waitForCount(1));
    ASSERT_TRUE(waitUntil([&] { return supervisor->isRunning(); }));

    // Stopping a running child: its exit reaches nobody.
    supervisor->stop();
    EXPECT_FALSE(supervisor->isRunning());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(exits->size(), 0u);
    EXPECT_EQ(fake.scheduled(), 0u);

    // Stopping while a restart waits: the restart never starts a child.
    supervisor->start();
    ASSERT_TRUE(lines->waitForCount(2));
    ASSERT_TRUE(waitUntil([&] { return supervisor->isRunning(); }));
    supervisor->send(QStringLiteral("bye\n"));
    ASSERT_TRUE(waitUntil([&] { return fake.scheduled() == 1; }));
    supervisor->stop();
    fake.fireNext();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(lines->size(), 2u);
    EXPECT_FALSE(supervisor->isRunning());
}
