#include "WembrelCore/keepawake/AwayReturnCardPlan.h"
#include "WembrelCore/keepawake/ClosedLidSafetyCardPlan.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

namespace Safety = ClosedLidSafetyCardPlan;

QStringList safetyKinds(const Safety::Plan &plan)
{
    QStringList out;
    for (const Safety::Row &row : plan.rows)
        out << row.title;
    return out;
}

TEST(ClosedLidSafetyCardPlan, DefaultsAndRowsFollowTheHelper)
{
    const Safety::Plan missing = Safety::make(GuardrailPolicy{}, 8, true, false);
    EXPECT_EQ(missing.rowHeight, 32);
    EXPECT_EQ(safetyKinds(missing), (QStringList{"Stop at 15% battery", "Sleep if critically hot",
                                                 "Only while charging", "Longest run"}));
    EXPECT_EQ(missing.rows.at(0).pill, QStringLiteral("15%"));
    EXPECT_EQ(missing.rows.at(2).subtitle, QStringLiteral("Off \u2014 runs on battery too"));
    EXPECT_EQ(missing.rows.at(3).pill, QStringLiteral("8 h"));
    EXPECT_FALSE(missing.rows.at(1).focusRow);

    const Safety::Plan ready = Safety::make(GuardrailPolicy{15, true}, 2, true, true);
    EXPECT_EQ(ready.rowHeight, 44);
    ASSERT_EQ(ready.rows.size(), 5);
    EXPECT_EQ(ready.rows.at(3).kind, Safety::RowKind::sleepWins);
    EXPECT_EQ(ready.rows.at(3).switchOn, true);
    // Drawn above the longest run, but later in keyboard order.
    EXPECT_EQ(ready.rows.at(3).focusID(), QStringLiteral("keepAwake.safety.6"));
    EXPECT_EQ(ready.rows.at(4).focusID(), QStringLiteral("keepAwake.safety.5"));
    EXPECT_EQ(ready.rows.at(2).subtitle, QStringLiteral("On \u2014 stops when unplugged"));
}

TEST(ClosedLidSafetyCardPlan, LowFloorShowsAsFive)
{
    const Safety::Plan plan = Safety::make(GuardrailPolicy{3, false}, 8, true, false);
    EXPECT_EQ(plan.rows.at(0).title, QStringLiteral("Stop at 5% battery"));
    EXPECT_EQ(plan.rows.at(0).pill, QStringLiteral("5%"));
}

TEST(ClosedLidSafetyCardPlan, KeyboardStepsCycleTheOptions)
{
    const QList<std::pair<qint64, qint64>> floors{{5, 10}, {10, 15}, {12, 17}, {25, 30}, {30, 10}, {45, 10}};
    for (const auto &step : floors)
        EXPECT_EQ(Safety::nextFloor(step.first), step.second) << step.first;
    const QList<std::pair<double, double>> hours{{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 8}, {8, 1}, {12, 1}};
    for (const auto &step : hours)
        EXPECT_EQ(Safety::nextHours(step.first), step.second) << step.first;
}

// Exactly `rows` entries, the first without a sub line, one minute apart from 14:01.
AwayTimeline cardPlansTimeline(int rows)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(14, 0), QTimeZone::utc());
    AwayTimeline timeline;
    timeline.startedAt = start;
    timeline.endedAt = start.addSecs(3600);
    for (int i = 0; i < rows; ++i)
        timeline.entries.append({i, AwayTimeline::Glyph::finished, QStringLiteral("Agent %1 finished").arg(i),
                                 i == 0 ? QString() : QStringLiteral("project"), start.addSecs(60 * (i + 1)), false});
    return timeline;
}

TEST(AwayReturnCardPlan, BudgetNeverBelowZero)
{
    EXPECT_EQ(AwayReturnCardPlan::budget(520, 32), 456);
    EXPECT_EQ(AwayReturnCardPlan::budget(40, 32), 0);
}

TEST(AwayReturnCardPlan, FitsRowsToTheBudget)
{
    struct Case {
        int rows;
        double budget;
        int visible;
        bool scrolls;
        double page;
    };
    const QList<Case> cases{{3, 0, 1, true, 72}, {5, 300, 5, false, 248}, {6, 300, 5, true, 248}};
    for (const Case &c : cases) {
        const AwayReturnCardPlan::Plan plan =
            AwayReturnCardPlan::make(cardPlansTimeline(c.rows), c.budget, QTimeZone::utc(), true);
        EXPECT_EQ(plan.rows.size(), c.rows);
        EXPECT_EQ(plan.layout.visibleRows, c.visible) << c.rows;
        EXPECT_EQ(plan.layout.scrolls, c.scrolls) << c.rows;
        EXPECT_EQ(plan.pageHeight, c.page) << c.rows;
        if (c.scrolls) {
            EXPECT_EQ(plan.scrollHeight(), c.visible * 44);
        }
    }
}

TEST(AwayReturnCardPlan, RowsCarrySeparatorsBadgesAndClockTimes)
{
    AwayTimeline timeline = cardPlansTimeline(2);
    timeline.entries[1].sent = true;
    const auto at24 = AwayReturnCardPlan::make(timeline, 400, QTimeZone::utc(), true);
    EXPECT_FALSE(at24.caption.isEmpty());
    EXPECT_FALSE(at24.rows.at(0).separatorAbove);
    EXPECT_TRUE(at24.rows.at(1).separatorAbove);
    EXPECT_FALSE(at24.rows.at(0).sent);
    EXPECT_TRUE(at24.rows.at(1).sent);
    EXPECT_TRUE(at24.rows.at(0).sub.isEmpty());
    EXPECT_EQ(at24.rows.at(0).time, QStringLiteral("14:01"));
    EXPECT_EQ(at24.rows.at(0).symbol, AwayTimeline::symbol(AwayTimeline::Glyph::finished));

    const auto at12 = AwayReturnCardPlan::make(timeline, 400, QTimeZone(3600), false);
    EXPECT_TRUE(at12.rows.at(0).time.startsWith(QStringLiteral("3:01"))) << at12.rows.at(0).time.toStdString();
}

} // namespace
} // namespace quendle
