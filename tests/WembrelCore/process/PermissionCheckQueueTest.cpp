#include "WembrelCore/process/PermissionCheckQueue.h"

#include "ProcessTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace quendle;
using quendle::testing::Inbox;

namespace {

using Queue = PermissionCheckQueue;
using Results = Queue::Results;

// A probe that returns only when the test lets it.
struct HeldProbe
{
    std::shared_ptr<std::promise<void>> release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    std::shared_ptr<std::atomic<int>> starts = std::make_shared<std::atomic<int>>(0);

    Queue::Probe probe(PermissionState state) const
    {
        return [released = released, starts = starts, state] {
            ++*starts;
            released.wait();
            return state;
        };
    }
};

} // namespace

TEST(PermissionCheckQueue, QuickProbesAreAllDelivered)
{
    Queue queue(2);
    Inbox<Results> done;
    queue.check({{PermissionID::camera, [] { return PermissionState::granted; }}, {PermissionID::microphone, [] { return PermissionState::denied; }}},
                [&](const Results &results) { done.put(results); });
    ASSERT_TRUE(done.waitForCount(1));
    EXPECT_EQ(done.items().front(), (Results{{PermissionID::camera, PermissionState::granted}, {PermissionID::microphone, PermissionState::denied}}));
}

TEST(PermissionCheckQueue, HungProbeIsLeftOutAndNeverStartedTwice)
{
    Queue queue(0.1);
    HeldProbe held;
    Inbox<Results> done;
    const auto request = [&] {
        queue.check({{PermissionID::camera, held.probe(PermissionState::granted)}, {PermissionID::screenRecording, [] { return PermissionState::denied; }}},
                    [&](const Results &results) { done.put(results); });
    };
    request();
    ASSERT_TRUE(done.waitForCount(1));
    request();
    ASSERT_TRUE(done.waitForCount(2));
    EXPECT_EQ(held.starts->load(), 1);
    const Results onlyScreen{{PermissionID::screenRecording, PermissionState::denied}};
    EXPECT_EQ(done.items()[0], onlyScreen);
    EXPECT_EQ(done.items()[1], onlyScreen);

    held.release->set_value();
    // Once the held probe has returned, the next batch asks again.
    ASSERT_TRUE(quendle::testing::waitUntil([&] {
        const std::size_t before = done.size();
        request();
        return done.waitForCount(before + 1) && done.items().back().count(PermissionID::camera) == 1;
    }));
    EXPECT_EQ(done.items().back(), (Results{{PermissionID::camera, PermissionState::granted}, {PermissionID::screenRecording, PermissionState::denied}}));
}

TEST(PermissionCheckQueue, OnlyTheNewestPendingRequestRuns)
{
    Queue queue(5);
    HeldProbe held;
    std::atomic<int> first{0}, middle{0}, last{0};
    Inbox<int> order;
    queue.check({{PermissionID::camera, held.probe(PermissionState::granted)}}, [&](const Results &) { ++first; order.put(1); });
    queue.check({{PermissionID::microphone, [] { return PermissionState::granted; }}}, [&](const Results &) { ++middle; order.put(2); });
    queue.check({{PermissionID::screenRecording, [] { return PermissionState::denied; }}}, [&](const Results &) { ++last; order.put(3); });
    held.release->set_value();
    ASSERT_TRUE(order.waitForCount(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(order.items(), (std::vector<int>{1, 3}));
    EXPECT_EQ(middle.load(), 0);
}
