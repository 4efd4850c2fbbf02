#include "WembrelCore/runtime/RuntimeMetrics.h"

#include <gtest/gtest.h>

using namespace quendle;
using Pill = AdaptiveFlatLayout::Pill;
using RuntimeMetrics::ListLayout;

TEST(RuntimeMetrics, GroupAndCardHeights)
{
    EXPECT_DOUBLE_EQ(RuntimeMetrics::groupHeight(0), 30);
    EXPECT_DOUBLE_EQ(RuntimeMetrics::groupHeight(1), 78);
    EXPECT_DOUBLE_EQ(RuntimeMetrics::groupHeight(3), 176);
    EXPECT_DOUBLE_EQ(RuntimeMetrics::card({}), 0);
    EXPECT_DOUBLE_EQ(RuntimeMetrics::card({3, 3, 3}), 530);
    EXPECT_DOUBLE_EQ(RuntimeDetailMetrics::output, 220);
    EXPECT_DOUBLE_EQ(RuntimeDetailMetrics::height(true), 316);
    EXPECT_DOUBLE_EQ(RuntimeDetailMetrics::height(false), 160);
}

TEST(RuntimeMetrics, GroupedLists)
{
    struct Case {
        QList<int> groups;
        bool expanded;
        double budget, footer;
        ListLayout expected;
        std::optional<QString> title;
    };
    const Case cases[] = {
        // The empty group is dropped; r shrinks so one more row could be revealed.
        {{2, 0, 4}, false, 400, 0, {{2, 2}, 0, 2, Pill::more(2), 255, false, 4, 325, false}, "+2 more"},
        // The third group is hidden entirely.
        {{3, 3, 3}, false, 600, 0, {{3, 2}, 1, 4, Pill::more(1), 304, false, 5, 374, false}, "+1 more project"},
        {{3, 3, 3}, true, 600, 0, {{3, 3, 3}, 0, 0, Pill::less(), 530, false, 9, 600, false}, "Show less"},
        // Expanded but too tall: the card scrolls showing five rows.
        {{3, 3, 3}, true, 400, 0, {{3, 3, 3}, 0, 0, Pill::less(), 304, true, 5, 374, false}, "Show less"},
        // One row always stays.
        {{10}, false, 50, 0, {{1}, 0, 9, Pill::more(9), 78, false, 1, 148, true}, "+9 more"},
        // Everything fits: no pill; the footer adds to the height.
        {{2, 1}, false, 400, 36, {{2, 1}, 0, 0, std::nullopt, 206, false, 3, 36 + 206 + 36, false}, std::nullopt},
        {{0, 0}, false, 90, 0, {{}, 0, 0, std::nullopt, 64, false, 0, 100, true}, std::nullopt},
        {{1, 1, 1, 1, 1, 1, 1}, false, 1000, 0,
         {{1, 1, 1, 1, 1}, 2, 2, Pill::more(2), 394, false, 5, 464, false}, "+2 more projects"},
    };
    for (const Case &c : cases) {
        const ListLayout l = RuntimeMetrics::list(c.groups, c.expanded, c.budget, c.footer);
        EXPECT_EQ(l, c.expected) << "groups " << c.groups.size() << " expanded " << c.expanded << " budget "
                                 << c.budget << ": card " << l.card << " height " << l.height << " visible "
                                 << l.visibleRows;
        EXPECT_EQ(l.pillTitle(), c.title);
    }
    ListLayout caption;
    caption.pill = Pill::moreCaption(4);
    EXPECT_EQ(caption.pillTitle(), QStringLiteral("+4 more"));
}

TEST(RuntimeMetrics, FlatLists)
{
    using RuntimeMetrics::FlatLayout;
    EXPECT_EQ(RuntimeMetrics::problems(0, 400), (FlatLayout{64, false, 0, 100, false}));
    EXPECT_EQ(RuntimeMetrics::problems(0, 90), (FlatLayout{64, false, 0, 100, true}));
    EXPECT_EQ(RuntimeMetrics::ports(0, 400), (FlatLayout{0, false, 0, 88, false}));
    EXPECT_EQ(RuntimeMetrics::ports(10, 300), (FlatLayout{179, true, 4, 267, false}));
    EXPECT_EQ(RuntimeMetrics::ports(3, 300), (FlatLayout{134, false, 3, 222, false}));
    // Not even one row fits: one row, overflowing.
    EXPECT_EQ(RuntimeMetrics::problems(3, 50), (FlatLayout{52, true, 1, 88, true}));
}
