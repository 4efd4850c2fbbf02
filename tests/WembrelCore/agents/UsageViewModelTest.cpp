#include "WembrelCore/agents/UsageViewModel.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

UsageHeatmap usageModelMap()
{
    UsageHeatmap map;
    for (int day = 0; day < 7; ++day)
        for (int hour = 0; hour < 24; ++hour)
            map.cells.append({day, hour, 0, 0, 0, 0});
    map.cells[6 * 24 + 23] = {6, 23, 4'000, 2, 1.5, 3};
    map.cells[0] = {0, 0, 1'000, 1, 0.2, 1};
    map.cells[30] = {1, 6, 7'000, 1, 0.9, 4};
    map.busiest = QStringLiteral("Tue 06:00");
    return map;
}

} // namespace

TEST(AIUsageViewModel, CompactTokensCostAndStreakTexts)
{
    const QList<std::pair<qint64, QString>> tokens = {
        {999, "999"}, {1'000, "1.0K"}, {1'260'000, "1.3M"}, {3'000'000'000, "3.0B"}, {0, "0"}};
    for (const auto &[value, text] : tokens)
        EXPECT_EQ(AIUsageViewModel::compactTokens(value), text) << value;
    EXPECT_EQ(AIUsageViewModel::costText(0), QStringLiteral("\u2014"));
    EXPECT_EQ(AIUsageViewModel::costText(-2), QStringLiteral("\u2014"));
    EXPECT_EQ(AIUsageViewModel::costText(1234.5), "$1,234.50");
    EXPECT_EQ(AIUsageViewModel::streakText(1), "1 day");
    EXPECT_EQ(AIUsageViewModel::streakText(0), "0 days");
    EXPECT_EQ(AIUsageViewModel::streakText(12), "12 days");
    EXPECT_EQ(AIUsageViewModel::nextRange(1), 2);
    EXPECT_EQ(AIUsageViewModel::nextRange(2), 0);
    EXPECT_EQ(AIUsageViewModel::nextRange(0), 1);
}

TEST(AIUsageViewModel, NoHeatmapShowsTheEmptyState)
{
    const AIUsageViewModel::Texts t = AIUsageViewModel::evaluate(AIUsageSnapshot{}, 1, std::nullopt);
    EXPECT_EQ(t.title, "No AI usage yet");
    EXPECT_TRUE(t.subtitle.isEmpty());
    EXPECT_FALSE(t.showsHeatmap);
    EXPECT_EQ(t.emptyText, "Usage appears after your first Claude Code or Codex session.");
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.rows[2].value, QStringLiteral("\u2014"));
    EXPECT_EQ(t.rows[3].value, "0 days");
}

TEST(AIUsageViewModel, RangePicksTheSummaryAndTooltip)
{
    AIUsageSnapshot s;
    s.today.sessions = 2;
    s.week.sessions = 9;
    s.week.tokens = {1'000, 200, 300, 400, 50, 50};
    s.week.cost = 3.25;
    s.week.unpricedTokens = 1'500;
    s.month.sessions = 40;
    s.streak = 1;
    s.heatmap = usageModelMap();

    const auto week = AIUsageViewModel::evaluate(s, 1, std::nullopt);
    EXPECT_EQ(week.title, "Busiest: Tue 06:00");
    EXPECT_EQ(week.subtitle, "last 4 weeks");
    EXPECT_TRUE(week.showsRanges);
    EXPECT_EQ(week.rows, (QList<AIUsageViewModel::Row>{{"Sessions", "9"},
                                                       {"Tokens", "2.0K"},
                                                       {"Cost (API equivalent)", "$3.25"},
                                                       {"Streak", "1 day"}}));
    EXPECT_EQ(week.tooltip, QStringLiteral("1.5K tokens have no price and aren\u2019t in the cost"));

    EXPECT_EQ(AIUsageViewModel::evaluate(s, 0, std::nullopt).rows[0].value, "2");
    EXPECT_EQ(AIUsageViewModel::evaluate(s, 2, std::nullopt).rows[0].value, "40");
    EXPECT_EQ(AIUsageViewModel::evaluate(s, 2, std::nullopt).tooltip,
              "What these tokens would cost at API list prices");
}

TEST(AIUsageViewModel, SelectedHourShowsItsFigures)
{
    AIUsageSnapshot s;
    s.week.unpricedTokens = 2'000;
    s.heatmap = usageModelMap();
    const auto t = AIUsageViewModel::evaluate(s, 1, AIUsageViewModel::CellRef{6, 23});
    EXPECT_EQ(t.title, QStringLiteral("Sunday, 23:00\u201300:00"));
    EXPECT_FALSE(t.showsRanges);
    EXPECT_EQ(t.cardLabel, QStringLiteral("This hour \u00B7 4 weeks"));
    EXPECT_EQ(t.rows, (QList<AIUsageViewModel::Row>{
                          {"Sessions", "2"}, {"Tokens", "4.0K"}, {"Cost (API equivalent)", "$1.50"}}));
    // The tooltip still describes the chosen range.
    EXPECT_TRUE(t.tooltip.startsWith("2.0K tokens"));
}

TEST(AIUsageViewModel, HeatmapComparisonRanksAndAverages)
{
    const UsageHeatmap map = usageModelMap();
    // Active cells: 1,000, 4,000 and 7,000 tokens, average 4,000.
    EXPECT_EQ(HeatmapComparison::describe(map.cells[30], map.cells),
              QStringLiteral("1.8\u00D7 your average hour \u00B7 busiest hour"));
    EXPECT_TRUE(HeatmapComparison::describe(map.cells[0], map.cells).endsWith(QStringLiteral(" \u00B7 #3 of 168 busiest")));
    EXPECT_EQ(AIUsageViewModel::comparison(map, {3, 3}), "No AI use in this hour");
    EXPECT_EQ(AIUsageViewModel::comparison(UsageHeatmap{}, {3, 3}), "No AI use in this hour");

    QList<UsageHeatmap::Cell> many(200, UsageHeatmap::Cell{0, 0, 5, 0, 0, 0});
    many[0].tokens = 9;
    many[1].tokens = 9;
    const UsageHeatmap::Cell cell{0, 0, 6, 0, 0, 0};
    EXPECT_TRUE(HeatmapComparison::describe(cell, many).endsWith("#3 of 200 busiest"));
    // Below one token on average the ratio divides by 1.
    EXPECT_TRUE(HeatmapComparison::describe({0, 0, 1, 0, 0, 0}, {{0, 0, 1, 0, 0, 0}}).startsWith("1.0"));
}
