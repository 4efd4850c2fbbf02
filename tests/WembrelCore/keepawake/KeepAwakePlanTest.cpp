#include "WembrelCore/keepawake/KeepAwakePlan.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime planT0(QDate(2026, 4, 2), QTime(9, 0), Qt::UTC);

KeepAwakeInputs planInputs(LidChoice choice, bool manual = false)
{
    KeepAwakeInputs in;
    in.choice = choice;
    if (manual)
        in.manual = KeepAwakeSession{KeepAwakeMode::indefinite(), planT0};
    return in;
}

KeepAwakeRuleState ruleAwake(KeepAwakeReason reason)
{
    return {KeepAwakeRuleState::Awake{std::move(reason)}};
}

TEST(KeepAwakePlan, DecidesTheAssertionAndTheLease)
{
    const KeepAwakeReason winding{KeepAwakeReason::Winding{planT0}};
    struct Case {
        const char *name;
        std::function<void(KeepAwakeInputs &)> set;
        LidChoice choice;
        KeepAwakeDecision want;
    };
    const Case cases[] = {
        {"nothing holds", [](KeepAwakeInputs &) {}, LidChoice::sleepWhenDone, {AssertionKind::none, false, false}},
        {"manual keeps the display", [](KeepAwakeInputs &i) { i.manual = KeepAwakeSession{KeepAwakeMode::indefinite(), planT0}; },
         LidChoice::sleepNormally, {AssertionKind::display, false, false}},
        {"manual, display may sleep",
         [](KeepAwakeInputs &i) {
             i.manual = KeepAwakeSession{KeepAwakeMode::indefinite(), planT0};
             i.allowDisplaySleep = true;
         },
         LidChoice::sleepNormally, {AssertionKind::system, false, false}},
        {"rules alone", [&](KeepAwakeInputs &i) { i.rule = ruleAwake(winding); }, LidChoice::sleepNormally,
         {AssertionKind::system, false, false}},
        {"step away alone", [](KeepAwakeInputs &i) { i.away = true; }, LidChoice::sleepNormally,
         {AssertionKind::system, false, false}},
        {"sleep when done while winding",
         [&](KeepAwakeInputs &i) {
             i.rule = ruleAwake(winding);
             i.helper = HelperState::ready;
         },
         LidChoice::sleepWhenDone, {AssertionKind::system, true, false}},
        {"charging only and unplugged",
         [&](KeepAwakeInputs &i) {
             i.rule = ruleAwake(winding);
             i.helper = HelperState::ready;
             i.lidGuard = StopReason::unplugged;
         },
         LidChoice::sleepWhenDone, {AssertionKind::system, false, false}},
        {"stay awake without its hold", [](KeepAwakeInputs &i) { i.helper = HelperState::ready; },
         LidChoice::stayAwake, {AssertionKind::none, false, false}},
        {"stay hold, helper ready",
         [](KeepAwakeInputs &i) {
             i.stay = StayHold{planT0, planT0.addSecs(3600)};
             i.helper = HelperState::ready;
         },
         LidChoice::stayAwake, {AssertionKind::display, true, false}},
        {"stay hold while installing",
         [](KeepAwakeInputs &i) {
             i.stay = StayHold{planT0, planT0.addSecs(3600)};
             i.helper = HelperState::installing;
         },
         LidChoice::stayAwake, {AssertionKind::display, false, false}},
        {"not installed, sleeping normally", [](KeepAwakeInputs &i) { i.helper = HelperState::notInstalled; },
         LidChoice::sleepNormally, {AssertionKind::none, false, false}},
        {"not installed, sleep when done", [](KeepAwakeInputs &i) { i.helper = HelperState::notInstalled; },
         LidChoice::sleepWhenDone, {AssertionKind::none, false, true}},
        {"needs repair always asks", [](KeepAwakeInputs &i) { i.helper = HelperState::needsRepair; },
         LidChoice::sleepNormally, {AssertionKind::none, false, true}},
    };
    for (const Case &c : cases) {
        KeepAwakeInputs in = planInputs(c.choice);
        c.set(in);
        EXPECT_EQ(KeepAwakePlan::decide(in), c.want) << c.name;
    }
    for (const HelperState s : {HelperState::unknown, HelperState::installing, HelperState::ready}) {
        KeepAwakeInputs in = planInputs(LidChoice::stayAwake);
        in.helper = s;
        EXPECT_FALSE(KeepAwakePlan::decide(in).helperCard);
    }
}

TEST(KeepAwakePlan, SleepGuardStepsBackForTheLid)
{
    EXPECT_TRUE(SleepGuard::applies(true, LidChoice::sleepWhenDone, false, false));
    EXPECT_FALSE(SleepGuard::applies(false, LidChoice::sleepWhenDone, false, false));
    EXPECT_FALSE(SleepGuard::applies(true, LidChoice::stayAwake, false, false));
    EXPECT_FALSE(SleepGuard::applies(true, LidChoice::sleepNormally, true, false));
    EXPECT_FALSE(SleepGuard::applies(true, LidChoice::sleepNormally, false, true));

    const auto clock = [](const QDateTime &) { return QStringLiteral("18:30"); };
    EXPECT_EQ(SleepGuard::restoredNote(planT0, clock),
              QStringLiteral("Turned sleep back on at 18:30 — something outside Quendle had turned it off."));
    const QStringList apps{QStringLiteral("Zoom"), QStringLiteral("Safari"), QStringLiteral("Chrome"), QStringLiteral("Slack")};
    EXPECT_EQ(SleepGuard::sleptNote(planT0, apps, false, clock),
              QStringLiteral("Slept 10 s after you closed the lid at 18:30 — overrode Zoom, Safari and 2 more."));
    EXPECT_EQ(SleepGuard::sleptNote(planT0, apps.mid(0, 2), true, clock),
              QStringLiteral("Slept 10 s after you closed the lid at 18:30 — overrode Zoom and Safari."));
    EXPECT_EQ(SleepGuard::sleptNote(planT0, {}, true, clock),
              QStringLiteral("Slept 10 s after you closed the lid at 18:30 — sleep had been turned off outside Quendle."));
    EXPECT_EQ(SleepGuard::sleptNote(planT0, {}, false, clock),
              QStringLiteral("Slept 10 s after you closed the lid at 18:30 — something kept it awake."));
}

} // namespace
} // namespace quendle
