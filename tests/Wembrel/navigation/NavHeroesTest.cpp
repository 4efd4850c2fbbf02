#include "Wembrel/navigation/NavHeroes.h"

#include "WembrelCore/navigation/NavMotion.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

NavFlight flight(NavRole role, std::optional<QString> hero = QString("icon"))
{
    NavFlight f;
    f.spec.pattern = NavPattern::push;
    f.spec.owner = "notes";
    f.spec.hero = hero;
    f.role = role;
    f.outer = {1, "list"};
    f.inner = {1, "detail"};
    return f;
}

struct Stage {
    NavRegistry registry;
    Stage(QRectF from, QRectF to, std::optional<double> scale0 = std::nullopt)
    {
        registry.setScreenRect({1, "list"}, QRectF(0, 0, 600, 400));
        registry.setScreenRect({1, "detail"}, QRectF(0, 0, 600, 400));
        registry.store({from, 0, scale0, QPointF(0.5, 0.5)}, "notes.icon", {1, "list"});
        registry.store({to, 0, scale0, QPointF(0.5, 0.5)}, "notes.icon", {1, "detail"});
    }
};

QPointF centre(const QRectF &r) { return r.center(); }

} // namespace

TEST(NavHeroes, TakesPartOnlyAsTheOwnersHeroOrTitle)
{
    EXPECT_TRUE(NavHeroes::takesPart(QString("notes.icon"), flight(NavRole::inner)));
    EXPECT_FALSE(NavHeroes::takesPart(std::nullopt, flight(NavRole::inner)));
    EXPECT_FALSE(NavHeroes::takesPart(QString("clip.icon"), flight(NavRole::inner)));
    EXPECT_FALSE(NavHeroes::takesPart(QString("notes.title"), flight(NavRole::inner)));
    NavFlight titled = flight(NavRole::inner, std::nullopt);
    titled.spec.title = "title";
    EXPECT_TRUE(NavHeroes::takesPart(QString("notes.title"), titled));
    NavFlight reduced = flight(NavRole::inner);
    reduced.spec.reduce = true;
    EXPECT_FALSE(NavHeroes::takesPart(QString("notes.icon"), reduced));
}

TEST(NavHeroes, NeedsBothCopiesWithAWidth)
{
    Stage both(QRectF(10, 10, 100, 20), QRectF(50, 60, 200, 40));
    EXPECT_TRUE(NavHeroes::path("notes.icon", flight(NavRole::inner), both.registry));

    Stage zero(QRectF(10, 10, 0, 20), QRectF(50, 60, 200, 40));
    EXPECT_FALSE(NavHeroes::path("notes.icon", flight(NavRole::inner), zero.registry));

    Stage one(QRectF(10, 10, 100, 20), QRectF(50, 60, 200, 40));
    one.registry.remove("notes.icon", {{1, "detail"}});
    EXPECT_FALSE(NavHeroes::path("notes.icon", flight(NavRole::inner), one.registry));
}

TEST(NavHeroes, CopiesMeetAtBothEndsOfTheFlight)
{
    const QRectF from(10, 10, 100, 20);
    const QRectF to(50, 60, 200, 40);
    Stage stage(from, to);
    const auto inner = NavHeroes::path("notes.icon", flight(NavRole::inner), stage.registry);
    const auto outer = NavHeroes::path("notes.icon", flight(NavRole::outer), stage.registry);
    ASSERT_TRUE(inner && outer);
    EXPECT_DOUBLE_EQ(inner->scale0, 0.5);

    // Leaving the screens' own looks aside: add the look's offset back.
    auto placed = [](const NavHeroes::Path &path, const QRectF &own, double p) {
        const auto pose = path.pose(p);
        const NavLook look = NavMotion::look(path.pattern, path.role, p, false, path.direction, path.revealing);
        const QPointF c = centre(own) + QPointF(pose.dx + look.offsetX, pose.dy + look.offsetY);
        return std::make_pair(c, own.width() * pose.scale);
    };
    const auto innerStart = placed(*inner, to, 0);
    EXPECT_NEAR(innerStart.first.x(), centre(from).x(), 1e-9);
    EXPECT_NEAR(innerStart.first.y(), centre(from).y(), 1e-9);
    EXPECT_NEAR(innerStart.second, from.width(), 1e-9);

    const auto outerEnd = placed(*outer, from, 1);
    EXPECT_NEAR(outerEnd.first.x(), centre(to).x(), 1e-9);
    EXPECT_NEAR(outerEnd.first.y(), centre(to).y(), 1e-9);
    EXPECT_NEAR(outerEnd.second, to.width(), 1e-9); // twice its own width

    // An overshooting progress does not carry the outer copy past the end.
    const auto over = placed(*outer, from, 1.3);
    EXPECT_NEAR(over.first.x(), centre(to).x(), 1e-9);

    // At rest both copies are where they were laid out.
    EXPECT_EQ(inner->pose(1).scale, 1);
    EXPECT_EQ(outer->pose(0).scale, 1);
}

TEST(NavHeroes, FixedScaleOnlyMoves)
{
    Stage stage(QRectF(10, 10, 100, 20), QRectF(50, 60, 200, 40), 1.0);
    const auto inner = NavHeroes::path("notes.icon", flight(NavRole::inner), stage.registry);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->scale0, 1);
    EXPECT_EQ(inner->pose(0.3).scale, 1);
}
