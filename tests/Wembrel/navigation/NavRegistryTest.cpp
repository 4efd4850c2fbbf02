#include "Wembrel/navigation/NavRegistry.h"

#include "DesignSystem/tokens/DSMeasure.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

NavState flying(int epoch, std::optional<NavSpec> spec = NavSpec{})
{
    NavState s;
    s.epoch = epoch;
    s.settled = epoch - 1;
    s.spec = spec;
    return s;
}

NavSpec reversed()
{
    NavSpec s;
    s.reverse = true;
    return s;
}

} // namespace

TEST(NavMemo, IdsCountUpFromOneAcrossTheProcess)
{
    NavMemo a;
    NavMemo b;
    EXPECT_GE(a.id(), 1);
    EXPECT_EQ(b.id(), a.id() + 1);
}

TEST(NavMemo, FormsKeepsAndDropsPairs)
{
    NavState rest;
    {
        // The first evaluation forms no pair even in flight; a change at rest neither.
        NavMemo memo;
        EXPECT_FALSE(memo.pair("list", flying(1)));
        EXPECT_FALSE(memo.pair("detail", rest));
        EXPECT_EQ(memo.current(), QString("detail"));
    }
    {
        // Forward: a is the old key; turned back half-way the pair stays.
        NavMemo memo;
        memo.pair("list", rest);
        const auto pair = memo.pair("detail", flying(1));
        ASSERT_TRUE(pair);
        EXPECT_EQ(*pair, (NavPair{"list", "detail", 1}));
        EXPECT_EQ(memo.pair("list", flying(1)), pair);
        // A newer navigation to a third key replaces it; settling clears it.
        EXPECT_EQ(memo.pair("third", flying(2, reversed())), (NavPair{"third", "list", 2}));
        NavState settled = flying(2);
        settled.settled = 2;
        EXPECT_FALSE(memo.pair("third", settled));
    }
    {
        // A reversed spec makes the new key the outer screen; no spec forms nothing.
        NavMemo memo;
        memo.pair("detail", rest);
        EXPECT_EQ(memo.pair("list", flying(1, reversed())), (NavPair{"list", "detail", 1}));
        NavMemo bare;
        bare.pair("a", rest);
        EXPECT_FALSE(bare.pair("b", flying(1, std::nullopt)));
    }
}

TEST(NavRegistry, AnswersEntriesInStackCoordinatesOnlyForMeasuredScreens)
{
    NavRegistry registry;
    const NavScreenRef screen{1, "list"};
    registry.store({QRectF(10, 20, 30, 40), 6, 0.5, QPointF(0, 1)}, "m.icon", screen);
    EXPECT_FALSE(registry.entry("m.icon", screen));
    EXPECT_FALSE(registry.entry(NavRegistry::screenID, screen));

    registry.setScreenRect(screen, QRectF(100, 5, 400, 300));
    const auto e = registry.entry("m.icon", screen);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->rect, QRectF(110, 25, 30, 40));
    EXPECT_EQ(e->radius, 6);
    EXPECT_EQ(e->scale0, 0.5);
    EXPECT_EQ(*registry.entry(NavRegistry::screenID, screen),
              (NavRegistry::Entry{QRectF(100, 5, 400, 300), DS::Radius::card, std::nullopt, QPointF(0.5, 0.5)}));

    registry.remove("m.icon", {screen, NavScreenRef{9, "other"}});
    EXPECT_FALSE(registry.entry("m.icon", screen));
    EXPECT_TRUE(registry.entries().contains(screen)); // the map stays, empty

    registry.store({QRectF(0, 0, 1, 1), 0, std::nullopt}, "m.title", screen);
    registry.removeScreen(screen);
    EXPECT_FALSE(registry.screenRect(screen));
    EXPECT_FALSE(registry.entries().contains(screen));
}

TEST(NavRegistry, ContainerPlanFindsTheDestination)
{
    const NavScreenRef outer{1, "list"};
    const NavScreenRef inner{1, "detail"};
    NavFlight flight;
    flight.spec.pattern = NavPattern::container;
    flight.spec.owner = "clip";
    flight.outer = outer;
    flight.inner = inner;

    struct Case {
        const char *name;
        bool ownerOuter, ownerInner, section, innerFrame, card;
        NavPattern pattern;
        std::optional<QRectF> to;
        double toRadius;
        bool destinationCard, page;
    };
    const Case cases[] = {
        {"own card", true, true, true, true, true, NavPattern::container, QRectF(20, 20, 300, 200), 10, true, false},
        {"section", true, false, true, true, true, NavPattern::container, QRectF(0, 40, 400, 200), DS::Radius::card,
         false, true},
        {"screen", true, false, false, true, true, NavPattern::container, QRectF(0, 0, 400, 300), DS::Radius::card,
         false, true},
        {"nothing", true, false, false, false, true, NavPattern::container, std::nullopt, DS::Radius::card, false,
         true},
        {"no card asked", true, true, false, true, false, NavPattern::container, QRectF(20, 20, 300, 200), 10, false,
         false},
        {"no owner, measured", false, false, false, true, true, NavPattern::push, std::nullopt, 0, false, false},
        {"no owner, unmeasured", false, false, false, false, true, NavPattern::container, std::nullopt, 0, false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NavRegistry registry;
        registry.setScreenRect(outer, QRectF(0, 0, 400, 300));
        if (c.innerFrame)
            registry.setScreenRect(inner, QRectF(0, 0, 400, 300));
        if (c.ownerOuter)
            registry.store({QRectF(10, 50, 100, 40), 12, std::nullopt}, "clip", outer);
        if (c.ownerInner)
            registry.store({QRectF(20, 20, 300, 200), 10, std::nullopt}, "clip", inner);
        if (c.section)
            registry.store({QRectF(0, 40, 400, 200), DS::Radius::card, std::nullopt}, NavRegistry::sectionID, inner);
        NavFlight f = flight;
        f.spec.destinationCard = c.card;
        const NavContainerPlan plan = registry.containerPlan(f);
        EXPECT_EQ(plan.pattern, c.pattern);
        EXPECT_EQ(plan.to, c.to);
        EXPECT_EQ(plan.toRadius, c.toRadius);
        EXPECT_EQ(plan.destinationCard, c.destinationCard);
        EXPECT_EQ(plan.page, c.page);
        if (c.ownerOuter) {
            EXPECT_EQ(plan.from, QRectF(10, 50, 100, 40));
            EXPECT_EQ(plan.fromRadius, 12);
        } else {
            EXPECT_FALSE(plan.from);
        }
    }
}

TEST(NavRegistry, RoundsFramesHalfAwayFromZero)
{
    EXPECT_EQ(navRounded(QRectF(10.5, -10.5, 2.4, 7.5)), QRectF(11, -11, 2, 8));
}
