#include "WembrelCore/keepawake/AgentTurnGate.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime actT0 = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

Workload actWorkload(qint32 pid, const char *label, WorkloadKind kind, double cpu)
{
    return Workload{pid, QString::fromLatin1(label), kind, std::nullopt, std::nullopt, cpu};
}

TEST(AgentTurnGate, FindsATurnInTheFolder)
{
    using S = AgentTimeline::State;
    AgentTimeline timeline;
    timeline.sessions = {
        {QStringLiteral("a"), QStringLiteral("Claude Code"), QStringLiteral("quendle"), {}, {}, {}, std::nullopt,
         {{S::working, actT0}}},
        {QStringLiteral("b"), QStringLiteral("Codex"), QStringLiteral("other"), {}, {}, {},
         QStringLiteral("/src/other"), {{S::finished, actT0}}},
    };
    EXPECT_EQ(AgentTurnGate::agent(QStringLiteral("claude")), QStringLiteral("Claude Code"));
    EXPECT_FALSE(AgentTurnGate::agent(QStringLiteral("Claude")));
    EXPECT_TRUE(AgentTurnGate::turnActive(timeline, QStringLiteral("Claude Code"), QStringLiteral("/src/quendle"), std::nullopt));
    EXPECT_TRUE(AgentTurnGate::turnActive(timeline, QStringLiteral("Claude Code"), QStringLiteral("/src/quendle/"),
                                          actT0.addSecs(5)));
    EXPECT_FALSE(AgentTurnGate::turnActive(timeline, QStringLiteral("Claude Code"), QStringLiteral("/src/quendle"),
                                           actT0.addSecs(6)));
    EXPECT_FALSE(AgentTurnGate::turnActive(timeline, QStringLiteral("Codex"), QStringLiteral("/src/other"), std::nullopt));
    EXPECT_FALSE(AgentTurnGate::turnActive(timeline, QStringLiteral("Codex"), QStringLiteral("/src/quendle"), std::nullopt));
    EXPECT_EQ(AgentTurnGate::normalizedName(QStringLiteral("  my   app!*  ")), QStringLiteral("my app"));
    EXPECT_EQ(AgentTurnGate::normalizedName(QStringLiteral("session")), QString());

    const QList<Workload> all{actWorkload(1, "claude", WorkloadKind::agent, 0), actWorkload(2, "cargo", WorkloadKind::build, 9),
                              actWorkload(3, "codex", WorkloadKind::agent, 0)};
    const auto kept = AgentTurnGate::filter(all, [](const Workload &w) -> std::optional<bool> {
        if (w.pid == 1)
            return false;
        if (w.pid == 3)
            return true;
        return std::nullopt;
    });
    EXPECT_EQ(kept, (QList<Workload>{all[1], all[2]}));
}

TEST(AgentCPUActivity, AnIdleAgentStopsCountingAfterFiveMinutes)
{
    AgentCPUActivity activity;
    const Workload claude = actWorkload(7, "claude", WorkloadKind::agent, 0.2);
    activity.note({claude, actWorkload(8, "cargo", WorkloadKind::build, 50)}, actT0);
    EXPECT_EQ(activity.lastBusy.keys(), QList<qint32>{7});
    activity.note({claude}, actT0.addSecs(200));
    EXPECT_TRUE(activity.recent(claude, actT0.addSecs(300)));
    EXPECT_FALSE(activity.recent(claude, actT0.addSecs(301)));
    activity.note({actWorkload(7, "claude", WorkloadKind::agent, 1.0)}, actT0.addSecs(301));
    EXPECT_TRUE(activity.recent(claude, actT0.addSecs(601)));
    activity.note({}, actT0);
    EXPECT_TRUE(activity.lastBusy.isEmpty());
    EXPECT_TRUE(activity.recent(claude, actT0.addSecs(9999)));
}

TEST(AutoModeController, HoldsThenReleasesAfterTheGrace)
{
    AutoModeController c = AutoModeController::withGrace(120);
    EXPECT_EQ(AutoModeController::withGrace(-5).grace, 0);
    const QList<Workload> busy{actWorkload(1, "claude", WorkloadKind::agent, 0), actWorkload(2, "make", WorkloadKind::build, 9)};
    EXPECT_EQ(c.update({}, actT0), AutoDecision{});
    EXPECT_EQ(c.update(busy, actT0), (AutoDecision{AutoDecision::Hold{QStringLiteral("claude")}}));
    EXPECT_EQ(c.update(busy, actT0), AutoDecision{});
    EXPECT_EQ(c.update({}, actT0.addSecs(10)), (AutoDecision{AutoDecision::ReleaseAfterGrace{actT0.addSecs(130)}}));
    EXPECT_EQ(c.update({}, actT0.addSecs(129)), AutoDecision{});
    EXPECT_EQ(c.update(busy.mid(1), actT0.addSecs(129)), (AutoDecision{AutoDecision::Hold{QStringLiteral("make")}}));
    EXPECT_FALSE(c.graceUntil);
    c.update({}, actT0.addSecs(200));
    EXPECT_EQ(c.update({}, actT0.addSecs(320)), (AutoDecision{AutoDecision::Release{true}}));
    EXPECT_FALSE(c.holding);
}

} // namespace
} // namespace quendle
