#include "Wembrel/ai/UsageView.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/Heatmap.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/gauges/DataDisplay.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

AIUsageSnapshot usageViewTestSnapshot()
{
    AIUsageSnapshot s;
    s.week.sessions = 9;
    s.month.sessions = 40;
    UsageHeatmap map;
    for (int day = 0; day < 7; ++day)
        for (int hour = 0; hour < 24; ++hour)
            map.cells.append({day, hour, hour == 10 ? 5'000 : 0, hour == 10 ? 1 : 0, 0, hour == 10 ? 4 : 0});
    map.busiest = QStringLiteral("Mon 10:00");
    s.heatmap = map;
    return s;
}

} // namespace

TEST(AIUsageView, CardsSideBySideAndRangeCycles)
{
    HoverCardCenter hover;
    AIUsageView view(usageViewTestSnapshot(), 1, nullptr, &hover);
    view.resize(620, AIUsageView::viewHeight);
    view.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(view.height(), 144);
    EXPECT_EQ(view.heatCard()->geometry().top(), 0);
    EXPECT_EQ(view.totalsCard()->geometry().left(), view.heatCard()->geometry().right() + 1 + 12);
    ASSERT_NE(view.heatmap(), nullptr);
    EXPECT_EQ(view.titleLabel()->text(), "Busiest: Mon 10:00");
    ASSERT_NE(view.rangeControl(), nullptr);
    EXPECT_EQ(view.rangeControl()->selection().toInt(), 1);
    EXPECT_EQ(view.rowsView()->rows().first().value, "9");

    view.advanceRange();
    EXPECT_EQ(view.range(), 2);
    EXPECT_EQ(view.rowsView()->rows().first().value, "40");
    view.advanceRange();
    view.advanceRange();
    EXPECT_EQ(view.range(), 1);
}

TEST(AIUsageView, SelectingAnHourOpensAndClosesTheComparison)
{
    HoverCardCenter hover;
    hover.delaySeconds = [] { return 0.0; };
    AIUsageView view(usageViewTestSnapshot(), 1, nullptr, &hover);
    view.resize(620, AIUsageView::viewHeight);
    view.show();

    Heatmap *grid = view.heatmap();
    view.setCell(AIUsageViewModel::CellRef{0, 10});
    EXPECT_EQ(view.heatmap(), grid); // the grid under the pointer is kept
    ASSERT_TRUE(grid->selection().has_value());
    EXPECT_EQ(grid->selection()->level, 4);
    EXPECT_EQ(view.titleLabel()->text(), QStringLiteral("Monday, 10:00\u201311:00"));
    EXPECT_EQ(view.rangeControl(), nullptr);
    EXPECT_EQ(view.rowsView()->rows().size(), 3);
    EXPECT_EQ(hover.inside(), std::optional<QString>(QStringLiteral("ai.heat")));
    ASSERT_TRUE(hover.hasStoredContent(QStringLiteral("ai.heat")) || hover.content().has_value());

    view.setCell(std::nullopt);
    EXPECT_FALSE(hover.inside().has_value());
    EXPECT_NE(view.rangeControl(), nullptr);
}

TEST(AIUsageView, EmptySnapshotHasNoGrid)
{
    AIUsageView view(AIUsageSnapshot{});
    EXPECT_EQ(view.heatmap(), nullptr);
    EXPECT_EQ(view.titleLabel()->text(), "No AI usage yet");
    EXPECT_EQ(view.texts().emptyText, "Usage appears after your first Claude Code or Codex session.");
}
