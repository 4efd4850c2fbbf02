#include "WembrelCore/panel/PanelFocus.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace quendle::PanelFocus;
using M = PanelFocus::Move;

namespace {

Item item(const char *id, int column, int row, int columns = 1, int rows = 1)
{
    return Item{QString::fromUtf8(id), HomeCanvas::Slot{column, row, columns, rows}};
}

const QDateTime t0(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);

} // namespace

TEST(PanelFocus, ReadingOrderAndFirst)
{
    EXPECT_EQ(order({item("c", 2, 0), item("a", 0, 0), item("b", 1, 0)}), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(order({item("x", 1, 1), item("y", 1, 1), item("top", 3, 0)}), (QStringList{"top", "x", "y"}));
    EXPECT_EQ(first({item("neg", 0, -1), item("b", 1, 2), item("a", 0, 2)}), QStringLiteral("a"));
    EXPECT_EQ(first({item("n2", 1, -1), item("n1", 0, -1)}), QStringLiteral("n1"));
    EXPECT_EQ(first({}), std::nullopt);

    EXPECT_EQ(list({"a", "b"}, 3), (QList<Item>{item("a", 0, 3), item("b", 0, 4)}));
    EXPECT_EQ(stacked(HomeCanvas::Slot{1, 2, 1, 1}, 2), (HomeCanvas::Slot{1, 2002, 1, 1}));
    EXPECT_EQ(unique({item("a", 0, 0), item("b", 0, 1), item("a", 5, 5)}), (QList<Item>{item("a", 0, 0), item("b", 0, 1)}));
    EXPECT_EQ(unique<int>({3, 13, 4}, [](const int &v) { return QString::number(v % 10); }), (QList<int>{3, 4}));
}

TEST(PanelFocus, Targets)
{
    // a b c
    // wide. d
    //       e
    const QList<Item> grid{item("a", 0, 0), item("b", 1, 0), item("c", 2, 0), item("wide", 0, 1, 2, 1),
                           item("d", 2, 1),  item("e", 2, 2)};
    struct Row {
        const char *name;
        std::optional<QString> from;
        M move;
        QList<Item> items;
        std::optional<QString> target;
    };
    const QList<Item> below{item("top", 0, 0, 2, 1), item("left", 0, 2), item("right", 1, 1)};
    const QList<Item> sameCell{item("src", 1, 0), item("p", 1, 1), item("q", 1, 1)};
    const Row rows[] = {
        {"next wraps to the first", "e", M::next, grid, "a"},
        {"previous wraps to the last", "a", M::previous, grid, "e"},
        {"previous without focus gives the last", std::nullopt, M::previous, grid, "e"},
        {"next without focus gives the first", std::nullopt, M::next, grid, "a"},
        {"unknown focus moves like none", QString("gone"), M::down, grid, "a"},
        {"up from the top row stays", "b", M::up, grid, "b"},
        {"up from a wide widget takes the nearest column", "wide", M::up, grid, "a"},
        {"down reaches over the second column", "b", M::down, grid, "wide"},
        {"right in one row", "wide", M::right, grid, "d"},
        {"left with no candidate stays", "a", M::left, grid, "a"},
        {"down from a 2-wide widget to one below its second column", "top", M::down, below, "right"},
        {"equal gaps: closer column wins", "mid", M::down,
         QList<Item>{item("mid", 1, 0), item("far", 3, 1, 1, 1), item("near", 1, 1)}, "near"},
        {"equal gaps and offsets: earlier in reading order", "mid", M::down,
         QList<Item>{item("mid", 1, 0, 2, 1), item("r", 2, 1), item("l", 0, 1, 2, 1)}, "l"},
        {"same cell keeps input order", "src", M::down, sameCell, "p"},
        {"nothing to focus", std::nullopt, M::next, {}, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(target(row.from, row.move, row.items), row.target);
    }
}

TEST(PanelFocus, AfterRemovalAndRotor)
{
    const QList<Item> rows = list({"r1", "r2", "r3"}, 0);
    const QSet<QString> all{"r1", "r2", "r3"};
    EXPECT_EQ(afterRemoval("r2", rows, all), QStringLiteral("r3"));
    EXPECT_EQ(afterRemoval("r3", rows, all), QStringLiteral("r2"));
    EXPECT_EQ(afterRemoval("r2", rows, {}), std::nullopt);
    EXPECT_EQ(afterRemoval("r1", rows, {"r3"}), QStringLiteral("r3"));
    EXPECT_EQ(afterRemoval("gone", rows, all), std::nullopt);

    const QList<RotorEntry> entries = rotor(
        {{item("d", 0, 3), QString()}, {item("a", 0, 0), QStringLiteral("Alpha")}, {item("b", 0, 1), std::nullopt},
         {item("a", 0, 9), QStringLiteral("Second")}, {item("c", 0, 2), QStringLiteral("Gamma")}},
        QStringLiteral("Row"));
    EXPECT_EQ(entries, (QList<RotorEntry>{{"a", "Alpha"}, {"b", "Row 2"}, {"c", "Gamma"}, {"d", "Row 4"}}));
}

TEST(PanelFocus, WrapToEndFollowsAGrowingList)
{
    const QList<Item> items = list({"a", "b"}, 0);
    const QList<Item> grown = list({"a", "b", "c"}, 0);
    WrapToEnd wrap;
    EXPECT_EQ(wrap.target(std::nullopt, grown, t0), std::nullopt);

    EXPECT_TRUE(wrap.moved(QStringLiteral("a"), M::previous, items, t0));
    EXPECT_EQ(wrap.target(QStringLiteral("b"), grown, t0.addMSecs(500)), QStringLiteral("c"));
    EXPECT_EQ(wrap.target(QStringLiteral("c"), grown, t0.addMSecs(500)), std::nullopt);
    EXPECT_EQ(wrap.target(QStringLiteral("b"), grown, t0.addMSecs(1000)), std::nullopt);
    EXPECT_EQ(wrap.target(QStringLiteral("b"), {}, t0.addMSecs(500)), std::nullopt);

    EXPECT_FALSE(wrap.moved(QStringLiteral("b"), M::previous, items, t0));
    EXPECT_EQ(wrap.until, std::nullopt);
    EXPECT_TRUE(wrap.moved(std::nullopt, M::previous, items, t0));
    EXPECT_FALSE(wrap.moved(QStringLiteral("a"), M::next, items, t0));
    EXPECT_EQ(wrap.until, std::nullopt);
    EXPECT_FALSE(wrap.moved(std::nullopt, M::previous, {}, t0));
}

TEST(TwoStep, Disarms)
{
    EXPECT_FALSE(TwoStep::disarms(std::nullopt, QStringLiteral("x")));
    EXPECT_TRUE(TwoStep::disarms(QStringLiteral("stop"), std::nullopt));
    EXPECT_FALSE(TwoStep::disarms(QStringLiteral("stop"), QStringLiteral("stop")));
    EXPECT_TRUE(TwoStep::disarms(QStringLiteral("stop"), QStringLiteral("other")));
}

TEST(HomeWidgetKind, NextSizeCyclesThroughOfferedSizes)
{
    using K = HomeWidgetKind;
    using S = WidgetSize;
    struct Row {
        K kind;
        S after;
        S next;
    };
    const Row rows[] = {
        {K::nowPlaying, S::small, S::medium}, {K::nowPlaying, S::large, S::small},
        {K::focus, S::medium, S::small},      {K::focus, S::large, S::small},
        {K::scratchpad, S::large, S::medium}, {K::scratchpad, S::small, S::medium},
        {K::shortcuts, S::small, S::medium},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(enumName(row.kind).toStdString() + " after " + enumName(row.after).toStdString());
        EXPECT_EQ(nextSize(row.kind, row.after), row.next);
    }
}
