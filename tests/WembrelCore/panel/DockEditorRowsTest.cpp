#include "WembrelCore/panel/DockEditorRows.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(DockEditorRows, RowsOfTheFullOrder)
{
    const DockLayout layout({}, {QStringLiteral("system")}, {QStringLiteral("stash")});
    const auto rows = DockEditorRows::rows(layout);
    ASSERT_EQ(rows.size(), 5);
    struct Row {
        Surface surface;
        bool fixed, up, down;
        const char *placement;
    };
    const QList<Row> expected{
        {Surface::home, true, false, false, "In the Dock"}, {Surface::dev, false, false, true, "In the Dock"},
        {Surface::stash, false, true, true, "In More"},     {Surface::focus, false, true, true, "In the Dock"},
        {Surface::system, false, true, false, "Off"},
    };
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].surface, expected[i].surface);
        EXPECT_EQ(rows[i].fixed, expected[i].fixed);
        EXPECT_EQ(rows[i].canMoveUp, expected[i].up);
        EXPECT_EQ(rows[i].canMoveDown, expected[i].down);
        EXPECT_EQ(rows[i].placementTitle, QString::fromUtf8(expected[i].placement));
        EXPECT_EQ(rows[i].slot, (HomeCanvas::Slot{0, i, 1, 1}));
    }
    EXPECT_EQ(rows[2].focusID, QStringLiteral("dockEditor.stash"));
    EXPECT_EQ(rows[2].upHelp, QStringLiteral("Move Vozaz up"));
    EXPECT_EQ(rows[2].menuName, QStringLiteral("Vozaz placement"));
}

TEST(DockEditorRows, MovesSwapAcrossPlacementsButNeverHome)
{
    const DockLayout layout({}, {}, {QStringLiteral("stash")});
    struct Row {
        int index, step;
        std::optional<QStringList> expected;
    };
    const QList<Row> rows{
        {2, -1, QStringList{"home", "stash", "dev", "focus", "system"}}, // More passes a dock surface
        {1, -1, std::nullopt},                                          // Home's place
        {4, 1, std::nullopt},                                           // past the end
        {0, 1, std::nullopt},                                           // Home itself
        {3, 1, QStringList{"home", "dev", "stash", "system", "focus"}},
        {7, -1, std::nullopt},
    };
    for (const Row &r : rows)
        EXPECT_EQ(DockEditorRows::movedOrder(layout, r.index, r.step), r.expected) << r.index << " " << r.step;
}

TEST(DockEditorRows, CyclingPlacements)
{
    DockLayout layout;
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        const auto next = DockEditorRows::cycled(layout, Surface::focus);
        ASSERT_TRUE(next);
        layout.set(Surface::focus, *next);
        seen << DockEditorRows::placementTitle(*next);
    }
    EXPECT_EQ(seen, (QStringList{"In More", "Off", "In the Dock", "In More"}));
    EXPECT_EQ(DockEditorRows::cycled(layout, Surface::home), std::nullopt);
}
