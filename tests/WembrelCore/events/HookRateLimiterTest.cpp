#include "WembrelCore/notch/AlertQueue.h"
#include "WembrelCore/events/HookRateLimiter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quendle;

TEST(HookRateLimiter, GlobalAndPerProjectLimits)
{
    struct Event {
        const char *project;
        double at;
        bool allowed;
    };
    struct Row {
        const char *name;
        std::vector<Event> events;
    };
    const Row rows[] = {
        {"different projects 0.5 s apart", {{"a", 0, true}, {"b", 0.5, false}}},
        {"different projects 1 s apart", {{"a", 0, true}, {"b", 1.0, true}}},
        {"one project 19 s apart", {{"a", 0, true}, {"a", 19, false}}},
        {"one project 20 s apart", {{"a", 0, true}, {"a", 20, true}}},
        {"refusals do not extend the wait",
         {{"a", 0, true}, {"a", 10, false}, {"a", 19.5, false}, {"b", 19.8, true}, {"a", 20, false}, {"a", 21, true}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HookRateLimiter limiter;
        for (const Event &e : row.events) {
            SCOPED_TRACE(e.at);
            EXPECT_EQ(limiter.allow(QString::fromUtf8(e.project), e.at), e.allowed);
        }
    }
}

TEST(HookRateLimiter, PrunesOldProjectsPastCapacity)
{
    HookRateLimiter limiter;
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(limiter.allow(QString::number(i), i * 1.0));
    EXPECT_EQ(limiter.tracked(), 64);
    // All earlier entries are 20 s or older when the 65th project arrives at 100.
    EXPECT_TRUE(limiter.allow(QStringLiteral("new"), 100));
    EXPECT_EQ(limiter.tracked(), 1);
    EXPECT_EQ(limiter.last(), 100);

    EXPECT_FALSE(limiter.allow(QStringLiteral("new"), 110));
    EXPECT_TRUE(limiter.allow(QStringLiteral("63"), 110));
    EXPECT_EQ(limiter.tracked(), 2);
}

TEST(AlertQueue, ReplacesByPriority)
{
    EXPECT_TRUE(AlertQueue::shouldReplace(std::nullopt, -100));
    EXPECT_TRUE(AlertQueue::shouldReplace(5, 5));
    EXPECT_TRUE(AlertQueue::shouldReplace(5, 6));
    EXPECT_FALSE(AlertQueue::shouldReplace(5, 4));
}
