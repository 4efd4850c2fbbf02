#include "WembrelCore/panel/ShortcutCardPlacement.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
using GuideContext = ShortcutGuide::Context;
} // namespace

TEST(ShortcutCardPlacement, HeightsOfTheList)
{
    EXPECT_EQ(ShortcutCardMetrics::listHeight({}), 0);
    EXPECT_EQ(ShortcutCardMetrics::listHeight({3, 0, 2}), (14 + 4 + 78) + (14 + 4 + 52) + 10);
    EXPECT_EQ(ShortcutCardMetrics::height({3, 2}), 265);
    EXPECT_EQ(ShortcutCardMetrics::height({}), 89);
}

TEST(ShortcutCardPlacement, PlacesUnderTheButton)
{
    struct Row {
        const char *name;
        double midX, width, height;
        double x, arrowX, cardHeight;
        std::optional<double> scroll;
    };
    // Home: top = 32 + 8 + 38 + 8 = 86.
    const QList<Row> rows{
        {"near the left edge", 30, 708, 600, 16, 14, 265, std::nullopt},
        {"near the right edge", 700, 708, 600, 708 - 336, 700 - 372, 265, std::nullopt},
        {"in the middle", 300, 708, 600, 260, 40, 265, std::nullopt},
        {"narrow layer", 300, 340, 600, 16, 284, 265, std::nullopt},
        {"cut short", 300, 708, 86 + 200 + 16, 260, 40, 200, 111},
        {"no room at all", 300, 708, 50, 260, 40, 0, 0},
    };
    for (const Row &r : rows) {
        const auto p = ShortcutCardPlacement::place(GuideContext::home(), r.midX, r.width, r.height, 32, {3, 2});
        EXPECT_EQ(p.top, 86) << r.name;
        EXPECT_EQ(p.x, r.x) << r.name;
        EXPECT_EQ(p.arrowX, r.arrowX) << r.name;
        EXPECT_EQ(p.height, r.cardHeight) << r.name;
        EXPECT_EQ(p.full, 265) << r.name;
        EXPECT_EQ(p.scrollHeight, r.scroll) << r.name;
    }
}

TEST(ShortcutCardPlacement, ArrowTipStaysClearOfCorners)
{
    EXPECT_EQ(ShortcutCardPlacement::tipX(14, 6, 14, 0, 320, 265), 20);
    EXPECT_EQ(ShortcutCardPlacement::tipX(400, 6, 14, 0, 320, 265), 300);
    EXPECT_EQ(ShortcutCardPlacement::tipX(150, 6, 14, 0, 320, 265), 150);
    // A card too small for the arrow: the upper bound wins.
    EXPECT_EQ(ShortcutCardPlacement::tipX(5, 6, 14, 0, 10, 10), 10 - 5 - 6);
}

TEST(ShortcutCardPlacement, WhenItShowsAndWhatCountsAsFocusable)
{
    const GuideContext home = GuideContext::home();
    const GuideContext code = GuideContext::inSection(SurfaceSection::code);
    EXPECT_TRUE(ShortcutCardPlacement::shows(home, home, true, true));
    EXPECT_FALSE(ShortcutCardPlacement::shows(code, home, true, true)); // opened for another screen
    EXPECT_FALSE(ShortcutCardPlacement::shows(home, home, false, true)); // no button reports
    EXPECT_FALSE(ShortcutCardPlacement::shows(home, home, true, false)); // panel not expanded
    EXPECT_FALSE(ShortcutCardPlacement::shows(std::nullopt, home, true, true));

    EXPECT_FALSE(ShortcutCardPlacement::focusable({QStringLiteral("shortcuts.icon")}));
    EXPECT_FALSE(ShortcutCardPlacement::focusable({}));
    EXPECT_TRUE(ShortcutCardPlacement::focusable({QStringLiteral("shortcuts.icon"), QStringLiteral("home.timer")}));
}

TEST(ShortcutCardPlacement, ContextTitles)
{
    EXPECT_EQ(ShortcutGuide::title(GuideContext::home()), QStringLiteral("Home"));
    EXPECT_EQ(ShortcutGuide::title(GuideContext::inDetail(QStringLiteral("inbox"))), QStringLiteral("Notifications"));
    EXPECT_EQ(ShortcutGuide::title(GuideContext::inDetail(QStringLiteral("media"))), QStringLiteral("media"));
    const GuideContext runtime = GuideContext::inSection(SurfaceSection::runtime);
    const Surface owner = surface(SurfaceSection::runtime);
    const QString expected = sections(owner).size() >= 2
                                 ? title(owner) + QStringLiteral(" › ") + title(SurfaceSection::runtime)
                                 : title(owner);
    EXPECT_EQ(ShortcutGuide::title(runtime), expected);
    EXPECT_TRUE(ShortcutGuide::title(runtime).startsWith(QStringLiteral("Dev")));
}
