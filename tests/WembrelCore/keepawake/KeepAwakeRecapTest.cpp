#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/KeepAwakeLog.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime recapClosed = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

KeepAwakeLogEntry recapEntry(qint64 after, const char *event, const char *reason, std::optional<int> battery = {})
{
    return {recapClosed.addSecs(after), QString::fromLatin1(event), QString::fromUtf8(reason), battery};
}

QString recapClock(const QDateTime &d) { return QStringLiteral("T+%1").arg(recapClosed.secsTo(d)); }

TEST(KeepAwakeRecap, NeedsANamedClosingAMinuteBefore)
{
    const QList<KeepAwakeLogEntry> log{recapEntry(0, "lidClosed", "Claude Code")};
    EXPECT_FALSE(KeepAwakeRecap::build(log, recapClosed.addSecs(59), recapClock));
    const auto plain = KeepAwakeRecap::build(log, recapClosed.addSecs(60), recapClock);
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->rows.size(), 2);
    EXPECT_EQ(plain->rows[0].text, QStringLiteral("Lid closed — Claude Code was working"));
    EXPECT_EQ(plain->rows[1].kind, KeepAwakeRecap::Kind::keptRunning);
    EXPECT_EQ(plain->summary, QStringLiteral("Claude Code kept running the whole time."));
    EXPECT_EQ(plain->closedAt, recapClosed);

    EXPECT_FALSE(KeepAwakeRecap::build({recapEntry(0, "lidClosed", ""), recapEntry(100, "workDone", "make")},
                                       recapClosed.addSecs(600), recapClock));
    // A later closing after the opening does not count; the last one before it does.
    const auto later = KeepAwakeRecap::build(
        {recapEntry(-500, "lidClosed", "old"), recapEntry(0, "lidClosed", "new"), recapEntry(900, "lidClosed", "future")},
        recapClosed.addSecs(600), recapClock);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->summary, QStringLiteral("new kept running the whole time."));
}

TEST(KeepAwakeRecap, RowsAndSummaryFromWhatHappened)
{
    const auto stopped = KeepAwakeRecap::build({recapEntry(0, "lidClosed", "make", 80), recapEntry(100, "guardrail", "helper"),
                                                recapEntry(200, "guardrail", "battery"), recapEntry(300, "slept", "", 65)},
                                               recapClosed.addSecs(900), recapClock);
    ASSERT_TRUE(stopped);
    ASSERT_EQ(stopped->rows.size(), 4);
    EXPECT_EQ(stopped->rows[2].text, QStringLiteral("Stopped — battery low"));
    EXPECT_EQ(stopped->rows[3].text, QStringLiteral("Computer went to sleep · battery 80% → 65%"));
    EXPECT_EQ(stopped->summary, QStringLiteral("Quendle stopped at T+200 (battery low) and let your computer sleep."));

    const auto all = KeepAwakeRecap::build({recapEntry(0, "lidClosed", "make"), recapEntry(150, "workDone", ""),
                                            recapEntry(200, "slept", ""), recapEntry(250, "guardrail", "thermal")},
                                           recapClosed.addSecs(900), recapClock);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->rows.size(), 4);
    EXPECT_EQ(all->rows[2].text, QStringLiteral("make finished (2 min)"));
    EXPECT_EQ(all->rows[3].text, QStringLiteral("Computer went to sleep"));
    EXPECT_EQ(all->summary, QStringLiteral("Quendle stopped at T+250 (too hot) and let your computer sleep."));

    const auto finished = KeepAwakeRecap::build({recapEntry(0, "lidClosed", "make"), recapEntry(30, "workDone", "cargo")},
                                                recapClosed.addSecs(900), recapClock);
    EXPECT_EQ(finished->rows[2].text, QStringLiteral("cargo finished (1 min)"));
    EXPECT_EQ(finished->summary, QStringLiteral("cargo finished at T+30. Nothing was cut off."));
    const auto thenSlept = KeepAwakeRecap::build(
        {recapEntry(0, "lidClosed", "make"), recapEntry(30, "workDone", ""), recapEntry(40, "slept", "")},
        recapClosed.addSecs(900), recapClock);
    EXPECT_EQ(thenSlept->summary, QStringLiteral("make finished at T+30, then your computer slept. Nothing was cut off."));
}

} // namespace
} // namespace quendle
