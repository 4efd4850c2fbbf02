#include "WembrelCore/keepawake/KeepAwakePlan.h"
#include "WembrelCore/keepawake/KeepAwakeText.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime statusNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

QString statusClock(const QDateTime &d) { return QStringLiteral("@%1").arg(statusNow.secsTo(d)); }

KeepAwakeRuleState statusAwake(KeepAwakeReason r) { return {KeepAwakeRuleState::Awake{std::move(r)}}; }

TEST(KeepAwakeText, ElapsedHoursAndNames)
{
    const std::pair<double, const char *> elapsed[] = {{59.9, "<1m"}, {60, "1m"}, {3599, "59m"}, {3600, "1h"},
                                                       {3660, "1h 1m"}, {86400, "24h"}, {-5, "<1m"}, {std::nan(""), "<1m"}};
    for (const auto &[s, want] : elapsed)
        EXPECT_EQ(KeepAwakeText::elapsed(s), QString::fromLatin1(want)) << s;
    const std::pair<double, const char *> hours[] = {{0.25, "15 min"}, {0.999, "60 min"}, {1, "1 h"}, {1.04, "1.0 h"}, {12, "12 h"}};
    for (const auto &[h, want] : hours)
        EXPECT_EQ(KeepAwakeText::hours(h), QString::fromLatin1(want)) << h;
    EXPECT_EQ(WorkloadNames::name(QStringLiteral("Claude")), QStringLiteral("Claude Code"));
    EXPECT_EQ(WorkloadNames::name(QStringLiteral("LLAMA-SERVER")), QStringLiteral("llama.cpp"));
    EXPECT_EQ(WorkloadNames::name(QStringLiteral("XcodeBuild")), QStringLiteral("XcodeBuild"));
    EXPECT_EQ(WorkloadNames::shortName(QStringLiteral("Gemini CLI")), QStringLiteral("Gemini"));
    EXPECT_EQ(WorkloadNames::shortName(QStringLiteral("  ")), QStringLiteral("  "));
}

TEST(KeepAwakePlanStatus, TitlesFollowThePrecedence)
{
    const KeepAwakeRecap recap{statusNow, statusNow, {}, QStringLiteral("make kept running the whole time.")};
    const KeepAwakeSession hour{KeepAwakeMode::duration(3600), statusNow.addSecs(-600)};
    const KeepAwakeStop hot{{StopCause::Thermal{}}, statusNow, std::nullopt, true};
    struct Case {
        const char *name;
        std::function<void(KeepAwakeInputs &)> set;
        const char *title;
        KeepAwakeTone tone;
    };
    const Case cases[] = {
        {"recap", [&](KeepAwakeInputs &i) { i.recap = recap; i.rule = {KeepAwakeRuleState::Waiting{}}; },
         "While the lid was closed", KeepAwakeTone::recap},
        {"recap gives way to a session", [&](KeepAwakeInputs &i) { i.recap = recap; i.manual = hour; },
         "Awake — for 50m more", KeepAwakeTone::awake},
        {"recap gives way to the rules",
         [&](KeepAwakeInputs &i) {
             i.recap = recap;
             i.rule = statusAwake({KeepAwakeReason::Workload{WorkloadKind::agent, QStringLiteral("claude")}});
         },
         "Your computer stays awake while Claude Code works", KeepAwakeTone::awake},
        {"thermal stop", [&](KeepAwakeInputs &i) { i.stopped = hot; }, "Stopped — computer got too hot", KeepAwakeTone::stopped},
        {"battery stop without percent",
         [&](KeepAwakeInputs &i) { i.stopped = KeepAwakeStop{{StopCause::Battery{}}, statusNow, std::nullopt, false}; },
         "Stopped — battery at its floor", KeepAwakeTone::stopped},
        {"winding", [&](KeepAwakeInputs &i) { i.rule = statusAwake({KeepAwakeReason::Winding{statusNow.addSecs(61)}}); },
         "Work finished — sleeps in 2 min", KeepAwakeTone::winding},
        {"winding passed", [&](KeepAwakeInputs &i) { i.rule = statusAwake({KeepAwakeReason::Winding{statusNow.addSecs(-9)}}); },
         "Work finished — sleeps in 1 min", KeepAwakeTone::winding},
        {"away beats winding",
         [&](KeepAwakeInputs &i) {
             i.rule = statusAwake({KeepAwakeReason::Winding{statusNow}});
             i.away = true;
         },
         "Your computer stays awake while you’re away", KeepAwakeTone::awake},
        {"app rule beats a session",
         [&](KeepAwakeInputs &i) {
             i.manual = hour;
             i.rule = statusAwake({KeepAwakeReason::App{QStringLiteral("com.tinyspeck.slack")}});
             i.who = QStringLiteral("Slack");
         },
         "Your computer stays awake while Slack is open", KeepAwakeTone::awake},
        {"run-out session", [&](KeepAwakeInputs &i) { i.manual = KeepAwakeSession{KeepAwakeMode::duration(60), statusNow.addSecs(-600)}; },
         "Awake — for <1m more", KeepAwakeTone::awake},
        {"blocked, stay awake chosen", [&](KeepAwakeInputs &i) { i.sleepBlocked = true; i.choice = LidChoice::stayAwake; },
         "Your computer can sleep normally", KeepAwakeTone::idle},
        {"blocked", [&](KeepAwakeInputs &i) { i.sleepBlocked = true; }, "Your computer won’t sleep with the lid closed",
         KeepAwakeTone::stopped},
    };
    for (const Case &c : cases) {
        KeepAwakeInputs in;
        in.choice = LidChoice::sleepWhenDone;
        c.set(in);
        const KeepAwakeStatus s = KeepAwakePlan::status(in, statusNow, statusClock);
        EXPECT_EQ(s.title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(s.tone, c.tone) << c.name;
    }

    KeepAwakeInputs stopped;
    stopped.stopped = hot;
    const KeepAwakeStatus s = KeepAwakePlan::status(stopped, statusNow, statusClock);
    EXPECT_EQ(s.sub, QStringLiteral("Work was still working, but the computer got critically hot, so Quendle let it sleep. Let it cool, then Resume."));
    EXPECT_EQ(s.flowActive, 2);
    EXPECT_EQ(s.flowDone, (QSet<int>{0, 1}));
    EXPECT_EQ(s.action, KeepAwakeStatus::Action::resume);

    KeepAwakeInputs stay;
    stay.choice = LidChoice::stayAwake;
    stay.stay = StayHold{statusNow.addSecs(-60), statusNow.addSecs(3600)};
    stay.helper = HelperState::ready;
    EXPECT_EQ(KeepAwakePlan::status(stay, statusNow, statusClock).sub, QStringLiteral("Lid closed too. Back to normal sleep at @3600."));
    stay.helper = HelperState::notInstalled;
    EXPECT_EQ(KeepAwakePlan::status(stay, statusNow, statusClock).sub,
              QStringLiteral("While the lid is open. Allow the helper once to stay awake with it closed."));

    KeepAwakeInputs blocked;
    blocked.choice = LidChoice::sleepWhenDone;
    blocked.sleepBlocked = true;
    blocked.helper = HelperState::installing;
    const KeepAwakeStatus b = KeepAwakePlan::status(blocked, statusNow, statusClock);
    EXPECT_EQ(b.action, KeepAwakeStatus::Action::none);
    EXPECT_TRUE(b.sub.endsWith(QStringLiteral("Turn on “Sleep normally wins” in Safety.")));

    KeepAwakeInputs idle;
    idle.choice = LidChoice::sleepWhenDone;
    EXPECT_EQ(KeepAwakePlan::status(idle, statusNow, statusClock).sub,
              QStringLiteral("Nothing running. When an agent or build starts, it stays awake on its own."));
}

TEST(KeepAwakePlanStatus, Ears)
{
    KeepAwakeInputs idle;
    EXPECT_FALSE(KeepAwakePlan::ear(idle, statusNow, true));

    KeepAwakeInputs agent;
    agent.rule = statusAwake({KeepAwakeReason::Workload{WorkloadKind::agent, QStringLiteral("claude")}});
    const auto noSince = KeepAwakePlan::ear(agent, statusNow, false);
    ASSERT_TRUE(noSince);
    EXPECT_EQ(noSince->detail, QStringLiteral("Claude"));
    EXPECT_EQ(noSince->full, QStringLiteral("Awake · Claude Code"));
    agent.ruleSince = statusNow.addSecs(-720);
    EXPECT_EQ(KeepAwakePlan::ear(agent, statusNow, true)->detail, QStringLiteral("Claude · 12m"));
    EXPECT_EQ(KeepAwakePlan::ear(agent, statusNow, false)->detail, QStringLiteral("12m"));
    EXPECT_TRUE(KeepAwakePlan::earYieldsToAgentEar(agent));

    KeepAwakeInputs appStop;
    appStop.rule = statusAwake({KeepAwakeReason::App{QStringLiteral("a.b")}});
    appStop.stopped = KeepAwakeStop{{StopCause::Battery{9}}, statusNow, std::nullopt, false};
    EXPECT_FALSE(KeepAwakePlan::ear(appStop, statusNow, true));
    appStop.rule = {};
    const auto stop = KeepAwakePlan::ear(appStop, statusNow, false);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->label, QStringLiteral("Ended"));
    EXPECT_EQ(stop->detail, QStringLiteral("9%"));
    EXPECT_EQ(stop->full, QStringLiteral("Stopped · battery 9%"));

    KeepAwakeInputs awayWinding;
    awayWinding.away = true;
    awayWinding.rule = statusAwake({KeepAwakeReason::Winding{statusNow.addSecs(30)}});
    EXPECT_EQ(KeepAwakePlan::ear(awayWinding, statusNow, true)->full, QStringLiteral("Sleeps when done · in 1 min"));

    EXPECT_EQ(KeepAwakePlan::earTick(KeepAwakeSession{KeepAwakeMode::duration(60), statusNow}), 1);
    EXPECT_EQ(KeepAwakePlan::earTick(KeepAwakeSession{KeepAwakeMode::whileProcess(3, QStringLiteral("x")), statusNow}), 30);
    EXPECT_EQ(KeepAwakePlan::earTick(std::nullopt), 30);
}

} // namespace
} // namespace quendle
