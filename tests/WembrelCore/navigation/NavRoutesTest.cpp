#include "WembrelCore/navigation/HeroID.h"
#include "WembrelCore/navigation/NavRoutes.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(NavSpec, BuiltFromARouteOrWithout)
{
    const auto media = NavRoutes::named(QStringLiteral("home.media"));
    ASSERT_TRUE(media);
    const NavSpec fromRoute =
        NavSpec::make(NavPattern::container, media, -1, QStringLiteral("home.media"), true, true, "panel");
    EXPECT_EQ(fromRoute.hero, QStringLiteral("artwork"));
    EXPECT_EQ(fromRoute.title, QStringLiteral("label"));
    EXPECT_FALSE(fromRoute.destinationCard);
    EXPECT_EQ(fromRoute.direction, -1);
    EXPECT_TRUE(fromRoute.reverse);
    EXPECT_FALSE(fromRoute.reduce);
    EXPECT_EQ(fromRoute.owner, QStringLiteral("home.media"));

    const NavSpec bare = NavSpec::make(NavPattern::push, std::nullopt, 1, std::nullopt, false, std::nullopt, "inline");
    EXPECT_TRUE(bare.destinationCard);
    EXPECT_EQ(bare.hero, std::nullopt);
    EXPECT_EQ(bare.title, std::nullopt);
    EXPECT_EQ(bare.scope, QStringLiteral("inline"));
    EXPECT_FALSE(NavSpec::make(NavPattern::push, std::nullopt, 1, std::nullopt, false, false, "panel").destinationCard);

    EXPECT_TRUE(drillsIn(NavPattern::container));
    EXPECT_TRUE(drillsIn(NavPattern::push));
    EXPECT_FALSE(drillsIn(NavPattern::sibling));
}

TEST(NavRoutes, TableLookups)
{
    EXPECT_EQ(NavRoutes::all().size(), 42);
    EXPECT_EQ(NavRoutes::all().first().name, QStringLiteral("home.media"));
    EXPECT_EQ(NavRoutes::all().last().name, QStringLiteral("tab.switch"));
    EXPECT_EQ(NavRoutes::named(QStringLiteral("dock.edit"))->from, QStringLiteral("Dock › Edit Dock…"));
    EXPECT_EQ(NavRoutes::named(QStringLiteral("dock.surface"))->from, QStringLiteral("Dock / swipe / Ctrl+1–9"));
    EXPECT_EQ(NavRoutes::named(QStringLiteral("home.inbox"))->from, QStringLiteral("Home › “N new” / bell"));
    EXPECT_EQ(NavRoutes::named(QStringLiteral("Home.media")), std::nullopt);

    struct Row {
        const char *detail;
        const char *route;
    };
    for (const Row &row : {Row{"media", "home.media"}, Row{"ai.session", "ai.session"}, Row{"keepAwake.rules", ""},
                           Row{"messages", ""}, Row{"nowhere", ""}}) {
        SCOPED_TRACE(row.detail);
        const auto r = NavRoutes::routeForDetail(QString::fromUtf8(row.detail));
        EXPECT_EQ(r ? r->name : QString(), QString::fromUtf8(row.route));
    }
    EXPECT_EQ(NavRoutes::routeForSurfaceOwner(QStringLiteral("timers"))->name, QStringLiteral("home.focus"));
    EXPECT_EQ(NavRoutes::routeForSurfaceOwner(QStringLiteral("clipboard"))->name, QStringLiteral("home.lastCopied"));
    EXPECT_EQ(NavRoutes::routeForSurfaceOwner(QStringLiteral("media")), std::nullopt);

    EXPECT_EQ(NavRoutes::patternForDetail(QStringLiteral("calendar"), false), NavPattern::push);
    EXPECT_EQ(NavRoutes::patternForDetail(QStringLiteral("calendar"), true), NavPattern::container);
    EXPECT_EQ(NavRoutes::patternForDetail(QStringLiteral("cleaning"), true), NavPattern::push);
    EXPECT_EQ(NavRoutes::patternForDetail(QStringLiteral("cleaning"), false), NavPattern::push);
    EXPECT_TRUE(NavRoutes::bandTitleDetails().contains(QStringLiteral("runtime.detail")));
    EXPECT_TRUE(NavRoutes::linkTitleDetails().contains(QStringLiteral("keepAwake.radar")));

    EXPECT_EQ(NavRoutes::named(QStringLiteral("home.worldClock"))->shared(), QStringList{"value"});
    EXPECT_EQ(NavRoutes::named(QStringLiteral("code.project"))->shared(), (QStringList{"icon", "name"}));
    EXPECT_TRUE(NavRoutes::named(QStringLiteral("dock.surface"))->shared().isEmpty());
}

TEST(HeroID, BuildsAndReadsIds)
{
    EXPECT_EQ(HeroID::element(QStringLiteral("home.media"), QStringLiteral("artwork")),
              QStringLiteral("home.media.artwork"));
    struct Row {
        const char *candidate;
        bool isElement;
    };
    for (const Row &row : {Row{"home.media.artwork", true}, Row{"home.media.artwork.x", false},
                           Row{"home.mediax.artwork", false}, Row{"home.media.", true}, Row{"home.media", false}}) {
        SCOPED_TRACE(row.candidate);
        EXPECT_EQ(HeroID::isElement(QString::fromUtf8(row.candidate), QStringLiteral("home.media")), row.isElement);
    }
    EXPECT_EQ(HeroID::name(QStringLiteral("a.b.c")), QStringLiteral("c"));
    EXPECT_EQ(HeroID::name(QStringLiteral("a.b.")), QStringLiteral("b"));
    EXPECT_EQ(HeroID::name(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(HeroID::name(QStringLiteral("...")), QString());
}
