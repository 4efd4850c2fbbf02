#include "WembrelCore/home/HomeLayout.h"
#include "WembrelCore/home/HomeRowReveal.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(HomeLayout, LimitHeightAndScrolling)
{
    EXPECT_EQ(HomeLayout::chrome(32), 116);
    EXPECT_EQ(HomeLayout::maxPanelHeight(32), 320);
    struct LimitRow {
        double notch;
        double visible;
        double limit;
    };
    for (const LimitRow &row : {LimitRow{32, 400, 260}, LimitRow{32, 600, 300}, LimitRow{32, 1000, 320},
                                LimitRow{33, 1000, 324}, LimitRow{33, 0, 260}, LimitRow{32, 606, 300}}) {
        SCOPED_TRACE(testing::Message() << row.notch << " / " << row.visible);
        EXPECT_EQ(HomeLayout::limit(row.notch, row.visible), row.limit);
    }

    struct Row {
        int rows;
        double limit;
        double height;
        bool scrolls;
    };
    const Row rows[] = {
        {0, 400, 116 + 160, false}, {1, 400, 116 + 96, false}, {2, 400, 116 + 204, false},
        {3, 400, 116 + 204, true},  {2, 300, 300, true},       {-1, 400, 116 + 160, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.rows << " rows, limit " << row.limit);
        EXPECT_EQ(HomeLayout::panelHeightForRows(32, row.rows, row.limit), row.height);
        EXPECT_EQ(HomeLayout::scrollsForRows(32, row.rows, row.limit), row.scrolls);
    }
    EXPECT_EQ(HomeLayout::panelHeight(32, 150, 400), 266);
    EXPECT_FALSE(HomeLayout::scrolls(32, 150, 400));
    EXPECT_TRUE(HomeLayout::scrolls(32, 205, 400));
}

TEST(HomeRowReveal, RowsAppearWhileScrolling)
{
    HomeRowReveal reveal;
    EXPECT_TRUE(reveal.isShown(0));
    EXPECT_TRUE(reveal.isShown(1));
    EXPECT_FALSE(reveal.isShown(2));

    EXPECT_FALSE(reveal.update(500, 230, 2, 0)); // fewer than three rows
    EXPECT_TRUE(reveal.update(0, 230, 5, 0));
    EXPECT_EQ(reveal.visibility(2, false, false), (HomeRowReveal::Visibility{true, true}));
    EXPECT_FALSE(reveal.isShown(3));
    EXPECT_FALSE(reveal.update(0, 230, 5, 0));

    EXPECT_TRUE(reveal.update(110, 230, 5, -2000));
    EXPECT_EQ(reveal.visibility(3, false, false), (HomeRowReveal::Visibility{true, false}));
    EXPECT_FALSE(reveal.update(0, 230, 5, 0)); // scrolled back: rows stay
    EXPECT_TRUE(reveal.isShown(3));

    // Jumping past a row reveals it without animation.
    EXPECT_TRUE(reveal.update(540, 230, 6, 0));
    EXPECT_FALSE(reveal.animates(4)); // top 432, already above the viewport
    EXPECT_TRUE(reveal.animates(5));
    EXPECT_EQ(reveal.visibility(5, true, false), (HomeRowReveal::Visibility{true, false}));
    EXPECT_EQ(reveal.visibility(5, false, true), (HomeRowReveal::Visibility{true, false}));

    reveal.beginEditing();
    EXPECT_TRUE(reveal.isShown(9));
    EXPECT_FALSE(reveal.animates(2));
    EXPECT_FALSE(reveal.update(2000, 230, 20, 0));
    reveal.reset();
    EXPECT_EQ(reveal, HomeRowReveal());
    EXPECT_FALSE(reveal.isShown(9));
}

TEST(HomeRowReveal, GeometryAndColumnDelay)
{
    EXPECT_EQ(HomeRowReveal::canvasGeometry(PanelScrollGeometry{120, 200, 500}, 20), (PanelScrollGeometry{100, 200, 500}));
    EXPECT_EQ(HomeRowReveal::delay(0, false), 0);
    EXPECT_EQ(HomeRowReveal::delay(-2, false), 0);
    EXPECT_EQ(HomeRowReveal::delay(2, true), 0);
    EXPECT_DOUBLE_EQ(HomeRowReveal::delay(1, false), 0.016);
    EXPECT_DOUBLE_EQ(HomeRowReveal::delay(2, false), 0.032);
    EXPECT_DOUBLE_EQ(HomeRowReveal::delay(5, false), 0.04);
}

TEST(HomeEntrance, StaggerAndWindow)
{
    EXPECT_EQ(HomeEntrance::delay(0, false), 0);
    EXPECT_EQ(HomeEntrance::delay(3, true), 0);
    EXPECT_DOUBLE_EQ(HomeEntrance::delay(3, false), 0.048);
    EXPECT_DOUBLE_EQ(HomeEntrance::delay(9, false), 0.08);
    EXPECT_EQ(HomeEntrance::duration(true), 0.15);
    EXPECT_EQ(HomeEntrance::duration(false), 0.16);
    EXPECT_EQ(HomeEntrance::rise(true), 0);
    EXPECT_EQ(HomeEntrance::rise(false), 4);
    EXPECT_EQ(HomeEntrance::total(1, false), 0.16);
    EXPECT_EQ(HomeEntrance::total(0, true), 0.15);
    EXPECT_EQ(HomeEntrance::total(8, true), 0.15);
    EXPECT_DOUBLE_EQ(HomeEntrance::total(3, false), 0.192);
    EXPECT_DOUBLE_EQ(HomeEntrance::total(20, false), 0.24);

    using Slot = HomeCanvas::Slot;
    EXPECT_EQ(HomeEntrance::ranks({Slot{0, 1, 1, 1}, Slot{2, 0, 1, 1}, Slot{0, 0, 2, 2}}), (QList<int>{2, 1, 0}));
    EXPECT_EQ(HomeEntrance::ranks({}), QList<int>{});

    const QDateTime entered(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    EXPECT_FALSE(HomeEntrance::animates(entered, std::nullopt));
    EXPECT_TRUE(HomeEntrance::animates(entered, entered));
    EXPECT_TRUE(HomeEntrance::animates(entered.addMSecs(350), entered));
    EXPECT_FALSE(HomeEntrance::animates(entered.addMSecs(360), entered));
    EXPECT_FALSE(HomeEntrance::animates(entered.addMSecs(-10), entered));
}
