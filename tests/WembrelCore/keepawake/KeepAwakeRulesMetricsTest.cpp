#include "WembrelCore/keepawake/KeepAwakeRulesMetrics.h"

#include <gtest/gtest.h>

using namespace quendle;
using Pill = AdaptiveFlatLayout::Pill;

TEST(KeepAwakeRulesMetrics, AppsRowFollowsTheChipLines)
{
    // No applications, no add chip: no lines, a two-line row.
    auto l = KeepAwakeRulesMetrics::layout({}, std::nullopt, false, 600);
    EXPECT_TRUE(l.chips.lines.isEmpty());
    EXPECT_DOUBLE_EQ(l.chips.height, 0);
    EXPECT_DOUBLE_EQ(KeepAwakeRulesMetrics::appsRow(l.chips), 52);
    EXPECT_DOUBLE_EQ(l.height, 283);

    // One line of chips.
    l = KeepAwakeRulesMetrics::layout({100, 120}, 40, false, 600);
    EXPECT_EQ(l.chips.lines, (QList<QList<int>>{{0, 1, 2}}));
    EXPECT_DOUBLE_EQ(l.height, 295);

    // Collapsed with more than one line: one line and the pill.
    const QList<double> many{200, 200, 200, 200, 200};
    l = KeepAwakeRulesMetrics::layout(many, 40, false, 600);
    EXPECT_EQ(l.chips.lines.size(), 1);
    EXPECT_EQ(l.chips.pill, Pill::more(3));
    EXPECT_DOUBLE_EQ(l.height, 325);

    // Expanded beyond the budget: the flow overflows and the page follows the drawn lines.
    l = KeepAwakeRulesMetrics::layout(many, 40, true, 300);
    EXPECT_TRUE(l.chips.overflows);
    EXPECT_DOUBLE_EQ(l.height, KeepAwakeRulesMetrics::appsRow(l.chips) + 231);
    EXPECT_GT(l.height, 300);
}
