#include <gtest/gtest.h>

#include "WembrelCore/hovercards/HoverIntent.h"

using namespace quendle;
using HI = HoverIntent;

namespace {
const QString a = QStringLiteral("a");
const QString b = QStringLiteral("b");

HoverIntent shownA()
{
    HoverIntent intent(0.35, 0.15);
    intent.enter(a, 10.0);
    intent.tick(10.35);
    return intent;
}
} // namespace

TEST(HoverIntent, FirstCardWaitsForTheDelay)
{
    HoverIntent intent(0.35, 0.15);
    intent.enter(a, 10.0);
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Pending{a, 10.0}));
    EXPECT_EQ(intent.nextDeadline(), 10.35);
    EXPECT_EQ(intent.visibleAnchor(), std::nullopt);
    intent.tick(10.2);
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Pending{a, 10.0}));
    intent.tick(*intent.nextDeadline());
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Shown{a}));
    EXPECT_EQ(intent.visibleAnchor(), a);
    EXPECT_EQ(intent.nextDeadline(), std::nullopt);

    // One microsecond of tolerance, no more.
    HoverIntent early(0.35, 0.15);
    early.enter(a, 10.0);
    early.tick(10.3499);
    EXPECT_EQ(early.visibleAnchor(), std::nullopt);
    early.tick(10.3499995);
    EXPECT_EQ(early.visibleAnchor(), a);

    // Entering again while pending restarts the delay, even for the same anchor.
    HoverIntent again(0.35, 0.15);
    again.enter(a, 10.0);
    again.enter(a, 10.3);
    EXPECT_EQ(again.phase(), HI::Phase(HI::Pending{a, 10.3}));
    EXPECT_DOUBLE_EQ(*again.nextDeadline(), 10.65);
    // Leaving before the delay: the card never shows.
    again.leave(10.4);
    EXPECT_EQ(again.phase(), HI::Phase(HI::Idle{}));
    again.tick(11);
    EXPECT_EQ(again.visibleAnchor(), std::nullopt);
}

TEST(HoverIntent, GraceAndSwitchingCards)
{
    HoverIntent intent = shownA();
    intent.leave(11.0);
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Closing{a, 11.0}));
    EXPECT_EQ(intent.visibleAnchor(), a);
    EXPECT_DOUBLE_EQ(*intent.nextDeadline(), 11.15);
    // Another anchor during the grace shows at once, without a new delay.
    intent.enter(b, 11.05);
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Shown{b}));
    intent.tick(11.2);
    EXPECT_EQ(intent.visibleAnchor(), b);
    // From shown, too.
    intent.enter(a, 11.3);
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Shown{a}));

    // A second leave keeps the first leave's time.
    HoverIntent closing = shownA();
    closing.leave(11.0);
    closing.leave(11.1);
    EXPECT_EQ(closing.phase(), HI::Phase(HI::Closing{a, 11.0}));
    closing.tick(11.1);
    EXPECT_EQ(closing.visibleAnchor(), a);
    closing.tick(11.15);
    EXPECT_EQ(closing.phase(), HI::Phase(HI::Idle{}));

    // Changing the grace moves the running deadline.
    HoverIntent moved = shownA();
    moved.leave(11.0);
    moved.grace = 0.5;
    EXPECT_DOUBLE_EQ(*moved.nextDeadline(), 11.5);
    moved.tick(11.2);
    EXPECT_EQ(moved.visibleAnchor(), a);
}

TEST(HoverIntent, ToastSuppressesUntilTheNextLeave)
{
    HoverIntent pending(0.35, 0.15);
    pending.enter(a, 10.0);
    HoverIntent shown = shownA();
    HoverIntent closing = shownA();
    closing.leave(11.0);
    for (HoverIntent *intent : {&pending, &shown, &closing}) {
        intent->toastShown();
        EXPECT_EQ(intent->phase(), HI::Phase(HI::Suppressed{}));
        EXPECT_EQ(intent->visibleAnchor(), std::nullopt);
        EXPECT_EQ(intent->nextDeadline(), std::nullopt);
        intent->enter(b, 12.0);
        intent->tick(13.0);
        intent->toastShown();
        EXPECT_EQ(intent->phase(), HI::Phase(HI::Suppressed{}));
        intent->leave(13.0);
        EXPECT_EQ(intent->phase(), HI::Phase(HI::Idle{}));
        intent->enter(b, 14.0);
        EXPECT_EQ(intent->phase(), HI::Phase(HI::Pending{b, 14.0}));
    }

    HoverIntent idle(0.35, 0.15);
    idle.toastShown();
    idle.leave(1);
    idle.tick(2);
    EXPECT_EQ(idle, HoverIntent(0.35, 0.15));
    EXPECT_EQ(idle.nextDeadline(), std::nullopt);
}

TEST(HoverIntent, ZeroDelayAndGrace)
{
    HoverIntent intent(0, 0);
    intent.enter(a, 1);
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Shown{a}));
    intent.leave(2);
    EXPECT_EQ(intent.phase(), HI::Phase(HI::Idle{}));
}
