#include "Wembrel/window/NotchPanel.h"
#include "Wembrel/window/NotchVisibility.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(NotchVisibility, FollowsThePanelsAndTheDisplays)
{
    NotchVisibility &v = NotchVisibility::shared();
    v.recompute();
    EXPECT_TRUE(v.notchVisible()); // no panel at all counts as visible

    int notified = 0;
    QObject context;
    QObject::connect(&v, &NotchVisibility::notchVisibleChanged, &context, [&] { ++notified; });
    auto a = std::make_unique<NotchPanel>();
    auto b = std::make_unique<NotchPanel>();
    a->show();
    b->show();
    a->setOcclusionVisible(false);
    v.recompute();
    EXPECT_TRUE(v.notchVisible()); // one visible panel is enough
    b->setOcclusionVisible(false);
    v.recompute();
    EXPECT_FALSE(v.notchVisible());
    v.recompute(); // unchanged: no second notification
    EXPECT_EQ(notified, 1);

    v.screensDidSleep();
    EXPECT_FALSE(v.screensAwake());
    EXPECT_FALSE(v.notchVisible());
    a->setOcclusionVisible(true);
    v.screensDidWake();
    EXPECT_TRUE(v.screensAwake());
    EXPECT_TRUE(v.notchVisible()); // waking recomputes
    a.reset();
    b.reset();
    v.recompute();
    EXPECT_TRUE(v.notchVisible());
}
