#include "WembrelCore/design/AdaptiveChips.h"
#include "WembrelCore/design/AdaptiveList.h"

#include <gtest/gtest.h>

using namespace quendle;
using Pill = AdaptiveFlatLayout::Pill;
using Toggle = AdaptiveRequest::Toggle;

namespace {
const AdaptiveRowMetrics kRows{28, 4, 8, 6};
}

TEST(AdaptiveList, PillTexts)
{
    EXPECT_EQ(Pill::more(8).title(), QStringLiteral("+8 more"));
    EXPECT_EQ(Pill::more(8).spoken(), QStringLiteral("Show 8 more"));
    EXPECT_TRUE(Pill::more(8).expands());
    EXPECT_EQ(Pill::moreCaption(8).spoken(), QStringLiteral("8 more not shown"));
    EXPECT_FALSE(Pill::moreCaption(8).isToggle());
    EXPECT_EQ(Pill::lessCapped(3).title(), QStringLiteral("Show less"));
    EXPECT_EQ(Pill::lessCapped(3).note(), QStringLiteral("+3 more"));
    EXPECT_FALSE(Pill::lessCapped(3).expands());
    EXPECT_EQ(Pill::less().note(), std::nullopt);
    EXPECT_EQ(AdaptiveGroupText::header(QStringLiteral("Running"), 3), QStringLiteral("Running · 3"));
    EXPECT_EQ(AdaptiveGroupText::spoken(QStringLiteral("Running"), 3, true), QStringLiteral("Running, 3, open"));
    EXPECT_EQ(AdaptiveGroupText::spoken(QStringLiteral("Running"), 3, false), QStringLiteral("Running, 3, closed"));

    EXPECT_DOUBLE_EQ(kRows.rows(0), 0);
    EXPECT_DOUBLE_EQ(kRows.rows(3), 8 + 84 + 8);
    EXPECT_DOUBLE_EQ(kRows.viewport(3), 84 + 8);
    EXPECT_DOUBLE_EQ(kRows.viewport(-1), 0);
    EXPECT_DOUBLE_EQ(kRows.pillBlock(), 28);
}

TEST(AdaptiveList, FlatLists)
{
    struct Case {
        int count, collapsed;
        bool expanded;
        double budget;
        AdaptiveFlatLayout expected;
    };
    const Case cases[] = {
        // 64 and 96 fit, 128 does not.
        {10, 3, false, 100, {2, 8, Pill::more(8), 96, false, false}},
        // The first row stays even when the budget is smaller.
        {10, 3, false, 40, {1, 9, Pill::more(9), 64, true, false}},
        // Everything shown and nothing to collapse: no pill at all.
        {3, 3, false, 500, {3, 0, std::nullopt, 100, false, false}},
        {5, 3, true, 500, {5, 0, Pill::less(), 164 + 28, false, false}},
        // An expanded list cut by the budget scrolls and offers "Show less".
        {10, 3, true, 100, {2, 8, Pill::less(), 96, false, true}},
        // Exactly the budget counts as fitting.
        {10, 3, false, 96, {2, 8, Pill::more(8), 96, false, false}},
        {0, 3, false, 100, AdaptiveFlatLayout::empty()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AdaptiveList::flat(c.count, c.collapsed, c.expanded, c.budget, kRows), c.expected)
            << c.count << "/" << c.collapsed << " expanded " << c.expanded << " budget " << c.budget;
    }
}

TEST(AdaptiveList, AllocateServesPriorityThenExpandedLists)
{
    const AdaptiveRowMetrics m{20, 0, 0, 0}; // rows of 20, pill block 22
    // Two equal-priority lists; only one fits its extra rows. The expanded one
    // (second in the array) grows first.
    const AdaptiveRequest collapsed(4, Toggle::pill(4, false), m, 0, 0, 0);
    const AdaptiveRequest expanded(4, Toggle::pill(2, true), m, 0, 0, 0);
    // Both get a first row (42 each) before either grows; then the expanded
    // list takes all its rows (80 + 22 for "Show less").
    auto result = AdaptiveList::allocate({collapsed, expanded}, 144);
    EXPECT_EQ(result.layouts[0].shown, 1);
    EXPECT_EQ(result.layouts[1].shown, 4);
    EXPECT_EQ(result.layouts[1].pill, Pill::less());
    EXPECT_DOUBLE_EQ(result.height, 144);
    EXPECT_FALSE(result.overflows);

    // A larger priority goes first whatever the array order.
    const AdaptiveRequest important(4, Toggle::pill(4, false), m, 0, 0, 5);
    result = AdaptiveList::allocate({expanded, important}, 144);
    EXPECT_EQ(result.layouts[1].shown, 4);
    EXPECT_EQ(result.layouts[1].pill, std::nullopt); // all rows shown, nothing to collapse
    EXPECT_EQ(result.layouts[0].shown, 2);

    // A start that already exceeds the budget is the result.
    const AdaptiveRequest floored(6, Toggle::caption(), m, 10, 3, 0);
    result = AdaptiveList::allocate({floored}, 50);
    EXPECT_EQ(result.layouts[0].shown, 3);
    EXPECT_EQ(result.layouts[0].pill, Pill::moreCaption(3));
    EXPECT_DOUBLE_EQ(result.height, 10 + 60 + 22);
    EXPECT_TRUE(result.overflows);
    EXPECT_TRUE(result.layouts[0].overflows);

    // A later list with smaller rows may still grow after a bigger one stopped.
    const AdaptiveRequest big(3, Toggle::caption(), {50, 0, 0, 0}, 0, 0, 1);
    AdaptiveRequest small(3, Toggle::caption(), {10, 0, 0, 0}, 0, 0, 0);
    small.scrollsWhenCut = true;
    result = AdaptiveList::allocate({big, small}, 125);
    EXPECT_EQ(result.layouts[0].shown, 1); // 50 + 22 pill; a second row needs 122 + 10
    EXPECT_EQ(result.layouts[1].shown, 3);
    EXPECT_EQ(result.layouts[1].pill, std::nullopt);
    EXPECT_FALSE(result.layouts[1].scrolls);
}

TEST(AdaptiveList, CaptionListsScrollOrDropOut)
{
    const AdaptiveRowMetrics m{20, 0, 0, 0};
    AdaptiveRequest scrolling(5, Toggle::caption(), m, 0, 0, 0);
    scrolling.scrollsWhenCut = true;
    auto result = AdaptiveList::allocate({scrolling}, 45);
    EXPECT_EQ(result.layouts[0], (AdaptiveFlatLayout{2, 3, std::nullopt, 40, false, true}));

    // No room for a single row and no floor: the list is left out, no caption.
    const AdaptiveRequest left(5, Toggle::caption(), m, 30, 0, 0);
    result = AdaptiveList::allocate({left}, 40);
    EXPECT_EQ(result.layouts[0].shown, 0);
    EXPECT_EQ(result.layouts[0].pill, std::nullopt);
    EXPECT_DOUBLE_EQ(result.height, 30);
}

TEST(AdaptiveList, GroupedLists)
{
    const AdaptiveGroupMetrics m{24, 8, 30, 1}; // rows: lead 8, 30 each, 1 apart; caption 8 + 22
    const QList<AdaptiveGroupInput> groups{
        {"web", 4, true, 0},
        {"db", 3, false, 0},
        {"tools", 2, true, 0},
    };
    // Roomy: all rows of open groups, closed group only its header.
    auto layout = AdaptiveList::grouped(groups, 1000, m);
    EXPECT_EQ(layout.groups[0], (AdaptiveGroupLayout{"web", 4, true, 4, 0, std::nullopt}));
    EXPECT_EQ(layout.groups[1], (AdaptiveGroupLayout{"db", 3, false, 0, 0, std::nullopt}));
    EXPECT_EQ(layout.groups[2].shown, 2);
    EXPECT_DOUBLE_EQ(layout.height, (24 + 8 + 123) + (32) + (32 + 8 + 61));

    // Tight: the first group is cut with a caption, the last gets no row and no caption.
    layout = AdaptiveList::grouped(groups, 24 + 32 + 32 + 8 + 61 + 30, m);
    EXPECT_EQ(layout.groups[0].shown, 2);
    EXPECT_EQ(layout.groups[0].hidden, 2);
    EXPECT_EQ(layout.groups[0].pill, Pill::moreCaption(2));
    EXPECT_EQ(layout.groups[2].shown, 0);
    EXPECT_EQ(layout.groups[2].hidden, 2);
    EXPECT_EQ(layout.groups[2].pill, std::nullopt);
    EXPECT_FALSE(layout.overflows);
}

TEST(AdaptiveChips, LineBreaking)
{
    EXPECT_TRUE(AdaptiveChips::lines({}, 100, 6).isEmpty());
    EXPECT_EQ(AdaptiveChips::lines({50, 60, 40, 30}, 150, 6), (QList<QList<int>>{{0, 1}, {2, 3}}));
    EXPECT_EQ(AdaptiveChips::lines({20, 200, 20}, 150, 6), (QList<QList<int>>{{0}, {1}, {2}}));

    const AdaptiveChipMetrics m{24, 4, 8};
    const auto withTrailing = AdaptiveChips::layout({50, 60, 40}, 30, 150, m, 3, false, 500);
    EXPECT_EQ(withTrailing.lines, (QList<QList<int>>{{0, 1}, {2, 3}}));
    EXPECT_EQ(withTrailing.pill, std::nullopt);
    EXPECT_DOUBLE_EQ(withTrailing.height, 52);

    // One chip and the add chip need two lines, but nothing is hidden: no "+0 more" pill.
    const auto lone = AdaptiveChips::layout({140}, 30, 150, m, 1, false, 500);
    EXPECT_EQ(lone.lines, (QList<QList<int>>{{0}, {1}}));
    EXPECT_EQ(lone.hidden, 0);
    EXPECT_EQ(lone.pill, std::nullopt);
    EXPECT_DOUBLE_EQ(lone.height, 52);
    EXPECT_EQ(AdaptiveChips::layout({140}, 30, 150, m, 1, true, 500).pill, Pill::less());
}

TEST(AdaptiveChips, CollapsedAndExpandedFlows)
{
    const AdaptiveChipMetrics m{24, 4, 8};
    const QList<double> widths{100, 100, 100, 100, 100}; // two per 210-point line
    struct Case {
        int collapsedLines;
        bool expanded;
        double budget;
        int shown;
        std::optional<Pill> pill;
        double height;
        bool overflows;
    };
    const Case cases[] = {
        {1, false, 500, 2, Pill::more(3), 24 + 30, false},
        {3, false, 500, 5, std::nullopt, 80, false},
        {1, true, 500, 5, Pill::less(), 80 + 30, false},
        {1, true, 82, 4, Pill::lessCapped(1), 52 + 30, false},
        {1, false, 10, 2, Pill::more(3), 54, true}, // one line is the least
    };
    for (const Case &c : cases) {
        const auto l = AdaptiveChips::layout(widths, std::nullopt, 210, m, c.collapsedLines, c.expanded, c.budget);
        EXPECT_EQ(l.shown, c.shown) << c.collapsedLines << c.expanded << c.budget;
        EXPECT_EQ(l.hidden, 5 - c.shown);
        EXPECT_EQ(l.pill, c.pill) << c.collapsedLines << c.expanded << c.budget;
        EXPECT_DOUBLE_EQ(l.height, c.height);
        EXPECT_EQ(l.overflows, c.overflows);
    }
}
