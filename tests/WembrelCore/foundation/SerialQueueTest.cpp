#include "WembrelCore/foundation/SerialQueue.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace quendle;

TEST(SerialQueue, RunsTasksInOrderOffTheCallingThreadAndDelayedOnesByDueTime)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> seen;
    std::thread::id ranOn;
    const auto note = [&](int value) {
        std::lock_guard lock(mutex);
        seen.push_back(value);
        ranOn = std::this_thread::get_id();
        changed.notify_all();
    };

    SerialQueue queue(QStringLiteral("com.quendle.test"));
    EXPECT_EQ(queue.label(), QStringLiteral("com.quendle.test"));
    queue.asyncAfter(0.08, [&] { note(5); });
    queue.asyncAfter(0.02, [&] { note(4); });
    for (int i = 1; i <= 3; ++i)
        queue.async([&, i] { note(i); });

    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(3), [&] { return seen.size() == 5; }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(SerialQueue, NamedQueuesAreSharedPerLabel)
{
    EXPECT_EQ(&SerialQueue::named(QStringLiteral("com.quendle.a")), &SerialQueue::named(QStringLiteral("com.quendle.a")));
    EXPECT_NE(&SerialQueue::named(QStringLiteral("com.quendle.a")), &SerialQueue::named(QStringLiteral("com.quendle.b")));
}

namespace {

// Turns the event loop until `done` holds; generous, so a busy machine passes.
bool serialQueueTestTurnUntil(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

TEST(SerialQueue, ResultArrivesOnTheOwnersThreadOnlyWhileCurrent)
{
    SerialQueue queue(QStringLiteral("com.quendle.test.deliver"));
    QObject owner;
    WorkGeneration generation;
    QStringList got;
    std::thread::id workedOn;
    std::thread::id deliveredOn;

    queue.run(
        &owner, &generation,
        [&] {
            workedOn = std::this_thread::get_id();
            return QStringLiteral("stale");
        },
        [&](const QString &text) { got << text; });
    generation.advance();
    queue.run(
        &owner, &generation, [] { return QStringLiteral("current"); },
        [&](const QString &text) {
            got << text;
            deliveredOn = std::this_thread::get_id();
        });
    // Without a generation only the owner's life counts; work without a result still reports back.
    queue.run(
        &owner, [] {}, [&] { got << QStringLiteral("done"); });

    ASSERT_TRUE(serialQueueTestTurnUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (QStringList { QStringLiteral("current"), QStringLiteral("done") }));
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(SerialQueue, OwnerDestroyedBeforeDeliveryGetsNothing)
{
    SerialQueue queue(QStringLiteral("com.quendle.test.owner"));
    bool delivered = false;
    std::atomic<bool> worked = false;
    std::mutex gate;
    std::unique_lock hold(gate);
    {
        QObject owner;
        WorkGeneration generation;
        queue.run(
            &owner, &generation,
            [&] {
                std::lock_guard wait(gate);
                worked = true;
                return 1;
            },
            [&](int) { delivered = true; });
    }
    hold.unlock();
    // A task run by any runner, here at once on this thread, keeps the same rule.
    auto owner = std::make_unique<QObject>();
    auto task = SerialQueue::delivering(
        owner.get(), nullptr, [] { return 2; }, [&](int) { delivered = true; });
    task();
    owner.reset();

    ASSERT_TRUE(serialQueueTestTurnUntil([&] { return worked.load(); }));
    // A later marker proves the first delivery had its turn.
    QObject marker;
    bool markerSeen = false;
    queue.run(
        &marker, [] {}, [&] { markerSeen = true; });
    ASSERT_TRUE(serialQueueTestTurnUntil([&] { return markerSeen; }));
    EXPECT_FALSE(delivered);
}
