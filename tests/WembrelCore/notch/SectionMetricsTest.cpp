#include "WembrelCore/vitals/HeavyNowMetrics.h"
#include "WembrelCore/shelf/ShelfMetrics.h"

#include <gtest/gtest.h>

using namespace quendle;
using Pill = AdaptiveFlatLayout::Pill;

TEST(HeavyNowMetrics, Layouts)
{
    EXPECT_DOUBLE_EQ(HeavyNowMetrics::height, 32 * HeavyNowMetrics::collapsedRows + 32);
    EXPECT_DOUBLE_EQ(HeavyNowMetrics::tokenHeight, 32 * HeavyNowMetrics::tokenRows + 32);

    struct Case {
        int count, peak;
        bool expanded;
        double budget;
        HeavyNowMetrics::Layout expected;
    };
    const Case cases[] = {
        // Empty but roomy: five empty places.
        {0, 0, false, 400, {0, 5, std::nullopt, 0, 192, false, false}},
        // Rows reserved for the peak; nothing heavy is hidden now, so no "+0 more".
        {3, 8, false, 400, {5, 5, std::nullopt, 0, 192, false, false}},
        {8, 8, false, 400, {5, 5, Pill::more(3), 3, 222, false, false}},
        // Tight: one row with its pill, one place.
        {8, 0, false, 100, {1, 1, Pill::more(7), 7, 94, false, false}},
        // Counts are capped at twelve.
        {20, 0, true, 1000, {12, 12, Pill::less(), 0, 24 * 12 + 8 * 11 + 40 + 30, false, false}},
        // Expanded and cut: the rows scroll with "Show less".
        {12, 0, true, 300, {7, 7, Pill::less(), 5, 24 * 7 + 8 * 6 + 40 + 30, false, true}},
    };
    for (const Case &c : cases) {
        const auto l = HeavyNowMetrics::layout(c.count, c.peak, c.expanded, c.budget);
        EXPECT_EQ(l, c.expected) << c.count << "/" << c.peak << " expanded " << c.expanded << " budget " << c.budget
                                 << ": rows " << l.rows << " slots " << l.slotCount << " hidden " << l.hiddenNow
                                 << " height " << l.height;
    }
    EXPECT_DOUBLE_EQ(HeavyNowMetrics::layout(8, 0, false, 100).viewport(), 24);
    EXPECT_DOUBLE_EQ((HeavyNowMetrics::Layout{}).viewport(), 0);
}

TEST(VitalsLayout, ExpandingShrinksTheGauges)
{
    const auto expanded = VitalsLayout::layout(8, 8, true, 500);
    EXPECT_TRUE(expanded.compact);
    EXPECT_EQ(expanded.heavy, HeavyNowMetrics::layout(8, 8, true, 462));
    EXPECT_DOUBLE_EQ(expanded.height, 38 + expanded.heavy.height);

    const auto collapsed = VitalsLayout::layout(8, 8, false, 500);
    EXPECT_FALSE(collapsed.compact);
    EXPECT_EQ(collapsed.heavy, HeavyNowMetrics::layout(8, 8, false, 388));
    EXPECT_DOUBLE_EQ(collapsed.height, 112 + collapsed.heavy.height);
}

TEST(ShelfMetrics, Layouts)
{
    EXPECT_DOUBLE_EQ(ShelfMetrics::base(false, true), 200);
    EXPECT_DOUBLE_EQ(ShelfMetrics::base(true, true), 128);
    EXPECT_DOUBLE_EQ(ShelfMetrics::base(true, false), 112);

    struct Case {
        int cutCount;
        bool moving, cutShown, hasItems, expanded;
        double base, cutHeight;
        bool bar;
    };
    const Case cases[] = {
        {3, false, false, true, false, 200, 0, false},
        {0, false, true, true, false, 200, 0, false},
        {4, true, true, true, false, 128, 152, false},
        {4, true, true, false, false, 112, 124, false},
        {6, false, true, true, true, 36, 12 + 97 + (1 + 6 * 52 + 5) + 39, true},
        {5, false, true, true, true, 128, 40 + 97 + (1 + 5 * 52 + 4), false},
        {2, false, true, false, false, 112, 12 + 97 + (1 + 2 * 52 + 1), false},
    };
    for (const Case &c : cases) {
        const auto l = ShelfMetrics::layout(c.cutCount, c.moving, c.cutShown, c.hasItems, c.expanded, 1000);
        EXPECT_DOUBLE_EQ(l.base, c.base) << c.cutCount << c.moving << c.cutShown << c.hasItems << c.expanded;
        EXPECT_DOUBLE_EQ(l.cutHeight, c.cutHeight) << c.cutCount << c.moving << c.cutShown << c.hasItems << c.expanded;
        EXPECT_DOUBLE_EQ(l.height, c.base + c.cutHeight);
        EXPECT_EQ(l.bar, c.bar);
    }

    // A collapsed cut list under a tight budget keeps one row and its pill.
    const auto tight = ShelfMetrics::layout(9, false, true, false, false, 300);
    EXPECT_EQ(tight.cut.shown, 1);
    EXPECT_EQ(tight.cut.pill, Pill::more(8));
    EXPECT_DOUBLE_EQ(tight.height, 112 + 12 + 97 + 53 + 39);
}
