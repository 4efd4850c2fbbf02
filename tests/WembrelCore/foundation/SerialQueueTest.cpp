#include "WembrelCore/foundation/SerialQueue.h"

#include <gtest/gtest.h>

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
