#include "WembrelCore/navigation/NavMotion.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace quendle::NavMotion;
using quendle::NavMotion::time;
using Pat = NavPattern;

TEST(NavMotion, SpringAndItsInverse)
{
    EXPECT_EQ(progress(0), 0);
    EXPECT_EQ(progress(-1), 0);
    EXPECT_NEAR(progress(1.5), 0.9991587254477884, 1e-15);
    EXPECT_EQ(time(0.0), 0);
    EXPECT_EQ(time(-0.3), 0);
    EXPECT_EQ(time(0.9995), 1.5);
    EXPECT_EQ(time(2.0), 1.5);
    for (double p : {0.01, 0.25, 0.5, 0.9, 0.998}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(progress(time(p)), p, 1e-6);
    }

    EXPECT_EQ(duration(Pat::sibling), 0.34);
    EXPECT_EQ(duration(Pat::push), 0.36);
    EXPECT_EQ(duration(Pat::container), 0.36);
    EXPECT_NEAR(seconds(0.5, Pat::container), 0.0962, 5e-4);

    EXPECT_NEAR(drillHandOff().lo, 0.0682, 5e-4);
    EXPECT_NEAR(drillHandOff().hi, 0.1242, 5e-4);
    EXPECT_DOUBLE_EQ(drillHandOff().hi - drillHandOff().lo, 2 * handOffHalf);
    EXPECT_DOUBLE_EQ(fillOut().lo, drillHandOff().hi);
    EXPECT_DOUBLE_EQ(fillOut().hi, drillHandOff().hi + 0.12);
    EXPECT_EQ(handOffWindow(Pat::sibling), (Window{0.031, 0.067}));
    EXPECT_EQ(handOffWindow(Pat::push), drillHandOff());
}

TEST(NavMotion, HandOff)
{
    struct Row {
        Pat pattern;
        double progress;
        bool reduce;
        double shift;
        double expected;
    };
    const Row rows[] = {
        {Pat::push, 1.7, true, 0.5, 1},         {Pat::push, -0.2, true, 0.5, 0},
        {Pat::push, 0.4, true, 0, 0.4},         {Pat::container, 0, false, 0, 0},
        {Pat::container, 1, false, 0, 1},       {Pat::container, 0.5, false, 0, 0.5},
        {Pat::sibling, 0, false, 0.1, 1},       {Pat::sibling, 0, false, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.progress << " shift " << row.shift);
        EXPECT_NEAR(handOff(row.pattern, row.progress, row.reduce, row.shift), row.expected, 1e-6);
    }
}

TEST(NavMotion, LooksOfBothScreens)
{
    using R = NavRole;
    struct Row {
        const char *name;
        Pat pattern;
        R role;
        double progress;
        bool reduce;
        int direction;
        NavLook look;
    };
    const Row rows[] = {
        {"incoming push at the start, going back", Pat::push, R::inner, 0, false, -1, NavLook{0, -24, 0, 1}},
        {"incoming push at the end", Pat::push, R::inner, 1, false, 1, NavLook{1, 0, 0, 1}},
        {"outgoing push at the end, direction 0", Pat::push, R::outer, 1, false, 0, NavLook{0, -8, 0, 1}},
        {"outgoing sibling halfway", Pat::sibling, R::outer, 0.5, false, -1, NavLook{0, 4, 0, 1}},
        {"incoming container at the start", Pat::container, R::inner, 0, false, 1, NavLook{0, 0, 8, 1}},
        {"outgoing container at the start", Pat::container, R::outer, 0, false, 1, NavLook{1, 0, 0, 1}},
        {"reduced incoming", Pat::push, R::inner, 0.3, true, -1, NavLook{0.3, 0, 0, 1}},
        {"reduced outgoing past the end", Pat::container, R::outer, 1.4, true, 1, NavLook{0, 0, 0, 1}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const NavLook l = look(row.pattern, row.role, row.progress, row.reduce, row.direction, std::nullopt);
        EXPECT_NEAR(l.opacity, row.look.opacity, 1e-9);
        EXPECT_NEAR(l.offsetX, row.look.offsetX, 1e-9);
        EXPECT_NEAR(l.offsetY, row.look.offsetY, 1e-9);
        EXPECT_EQ(l.scale, row.look.scale);
    }

    // A container move never moves its screens sideways, nor the outgoing one at all.
    for (double p : {0.0, 0.2, 0.5, 0.8, 1.0}) {
        EXPECT_EQ(look(Pat::container, R::inner, p, false, -1, std::nullopt).offsetX, 0);
        const NavLook outer = look(Pat::container, R::outer, p, false, -1, std::nullopt);
        EXPECT_EQ(outer.offsetX, 0);
        EXPECT_EQ(outer.offsetY, 0);
    }

    // The revealed screen gets a head start; another role is not shifted.
    const double p = 0.3;
    const double plain = look(Pat::push, R::inner, p, false, 1, std::nullopt).opacity;
    EXPECT_EQ(look(Pat::push, R::inner, p, false, 1, R::outer).opacity, plain);
    EXPECT_GT(look(Pat::push, R::inner, p, false, 1, R::inner).opacity, plain);
    EXPECT_NEAR(look(Pat::push, R::inner, p, false, 1, R::inner).opacity, handOff(Pat::push, p, false, revealLead),
                1e-12);
    EXPECT_NEAR(look(Pat::push, R::outer, p, false, 1, R::outer).opacity,
                1 - handOff(Pat::push, p, false, -revealLead), 1e-12);
}

TEST(NavMotion, FillContainerAndHero)
{
    for (bool card : {false, true})
        for (bool page : {false, true})
            EXPECT_EQ(fillOpacity(0, card, page), 0);
    EXPECT_EQ(fillOpacity(0.08, true, false), 1);
    EXPECT_EQ(fillOpacity(0.6, true, false), 1);
    EXPECT_NEAR(fillOpacity(0.04, true, false), 0.5, 1e-12);
    // Without a card the fill fades out after the hand-off; a page fades during it.
    EXPECT_NEAR(fillOpacity(1, false, false), 0, 1e-12);
    EXPECT_NEAR(fillOpacity(1, true, true), 0, 1e-12);
    EXPECT_GT(fillOpacity(0.5, false, false), fillOpacity(0.5, false, true));

    EXPECT_EQ(containerRect(QRectF(0, 0, 100, 50), QRectF(100, 20, 300, 250), 0.5), QRectF(50, 10, 200, 150));
    EXPECT_EQ(containerRect(QRectF(0, 0, 100, 50), QRectF(100, 20, 300, 250), 3), QRectF(100, 20, 300, 250));
    EXPECT_EQ(lerp(10, 20, -1), 10);

    const QRectF from(10, 10, 20, 20);
    const QRectF to(100, 200, 40, 40);
    const HeroFrame start = hero(from, to, 0.5, QPointF(0.5, 0.5), 0);
    EXPECT_EQ(start.scale, 0.5);
    EXPECT_EQ(start.offset, QPointF(20 - 120, 20 - 220));
    const HeroFrame end = hero(from, to, 0.5, QPointF(0.5, 0.5), 1.2);
    EXPECT_EQ(end.scale, 1);
    EXPECT_EQ(end.offset, QPointF(0, 0));
    EXPECT_EQ(hero(from, to, 1, QPointF(0, 1), 0).offset, QPointF(10 - 100, 30 - 240));
}
