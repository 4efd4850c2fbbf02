#include "WembrelCore/keepawake/KeepAwakeSettingsPlan.h"
#include "WembrelCore/keepawake/StepAwaySettingsPlan.h"
#include "WembrelCore/keepawake/StepAwaySheetPlan.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quendle {
namespace {

namespace SettingsP = KeepAwakeSettingsPlan;
namespace AwayP = StepAwaySettingsPlan;
namespace SheetP = StepAwaySheetPlan;

QList<WorkloadRule> settingsPlanCommands(int count)
{
    QList<WorkloadRule> rules;
    for (int i = 0; i < count; ++i)
        rules.append({ WorkloadKind::custom, QStringLiteral("job %1").arg(i), 0 });
    return rules;
}

TEST(KeepAwakeSettingsPlan, ValueLabels)
{
    const QList<std::pair<qint64, QString>> grace { { 180, "3m 0s" }, { 90, "1m 30s" }, { 30, "0m 30s" },
        { 900, "15m 0s" } };
    for (const auto &[seconds, text] : grace)
        EXPECT_EQ(SettingsP::graceLabel(seconds), text) << seconds;
    EXPECT_EQ(SettingsP::graceSeconds(149.6), 150);
    EXPECT_EQ(SettingsP::floorLabel(3), QStringLiteral("5%"));
    EXPECT_EQ(SettingsP::floorLabel(15), QStringLiteral("15%"));
    EXPECT_EQ(SettingsP::lidHoursLabel(0.5), QStringLiteral("30 min"));
    EXPECT_EQ(SettingsP::lidHoursLabel(2.5), QStringLiteral("2.5 h"));
    EXPECT_EQ(SettingsP::builtInLine(),
        QStringLiteral("Built in: claude, codex, aider, opencode, gemini, cursor-agent, "
                       "ollama, llama-server, goose, amp"));
    EXPECT_EQ(SettingsP::helperStatusText(HelperState::unknown), QStringLiteral("Not allowed yet"));
    EXPECT_EQ(SettingsP::helperStatusText(HelperState::installing), QStringLiteral("Waiting for your password\u2026"));
    EXPECT_EQ(
        SettingsP::helperStatusText(HelperState::ready), QStringLiteral("Allowed \u2014 the lid can stay closed"));
}

TEST(KeepAwakeSettingsPlan, AddingCommands)
{
    // Trimmed of spaces and tabs only, stored as a custom rule without a CPU floor.
    const SettingsP::AddResult added = SettingsP::addCustomRule({}, QStringLiteral("  \tpython train.py  "));
    ASSERT_TRUE(added.store);
    EXPECT_TRUE(added.clearField);
    EXPECT_FALSE(added.error);
    EXPECT_EQ(added.rules, (QList<WorkloadRule> { { WorkloadKind::custom, "python train.py", 0 } }));
    EXPECT_TRUE(SettingsP::addCustomRule({}, QString(100, u'x')).store);

    // Refused texts keep the field and say why.
    for (const QString &bad : { QString(101, u'x'), QStringLiteral("a\tb"), QStringLiteral("   "),
             QStringLiteral("a\nb"), QStringLiteral("run\n") }) {
        const SettingsP::AddResult refused = SettingsP::addCustomRule({}, bad);
        EXPECT_FALSE(refused.store) << bad.toStdString();
        EXPECT_FALSE(refused.clearField);
        EXPECT_EQ(refused.error, SettingsP::invalidCommand);
    }

    // A repeat clears the field and any message; a 51st is refused with the list's notice.
    const QList<WorkloadRule> fifty = settingsPlanCommands(50);
    const SettingsP::AddResult repeat = SettingsP::addCustomRule(fifty, QStringLiteral("job 3"));
    EXPECT_FALSE(repeat.store);
    EXPECT_TRUE(repeat.clearField);
    EXPECT_FALSE(repeat.error);
    const SettingsP::AddResult full = SettingsP::addCustomRule(fifty, QStringLiteral("job 50"));
    EXPECT_FALSE(full.store);
    EXPECT_TRUE(full.clearField);
    EXPECT_EQ(full.error, QStringLiteral("At most 50 commands can keep the computer awake. Remove one to add another."));
    EXPECT_TRUE(SettingsP::addCustomRule(settingsPlanCommands(49), QStringLiteral("job 49")).store);
    // Case counts: "JOB 3" is another command.
    EXPECT_TRUE(SettingsP::addCustomRule(settingsPlanCommands(4), QStringLiteral("JOB 3")).store);
}

TEST(KeepAwakeSettingsPlan, RemovingCommandsDropsEveryEqualRuleOnly)
{
    const WorkloadRule a { WorkloadKind::custom, "a", 0 };
    const WorkloadRule b { WorkloadKind::custom, "b", 0 };
    const WorkloadRule busyA { WorkloadKind::custom, "a", 5 };
    EXPECT_EQ(SettingsP::removeCustomRule({ a, b, busyA, a }, a), (QList<WorkloadRule> { b, busyA }));
}

TEST(KeepAwakeSettingsPlan, ActivityKeepsTheTopSixAndTheLastTwelve)
{
    const QTimeZone utc = QTimeZone::utc();
    const QDateTime now(QDate(2026, 3, 9), QTime(12, 0), utc);
    KeepAwakeLog log;
    // Eight reasons held for 1..8 hours, each opened and closed.
    for (int i = 1; i <= 8; ++i) {
        const QDateTime start = now.addDays(-1).addSecs(-i * 36000);
        log.entries.append({ start, QStringLiteral("started"), QStringLiteral("reason %1").arg(i), std::nullopt });
        log.entries.append(
            { start.addSecs(i * 3600), QStringLiteral("stopped"), QStringLiteral("reason %1").arg(i), std::nullopt });
    }
    const SettingsP::Activity activity = SettingsP::activity(log, now, utc, true);
    EXPECT_FALSE(activity.nothingYet);
    ASSERT_EQ(activity.summary.size(), 6);
    EXPECT_EQ(activity.summary.first().label, QStringLiteral("reason 8"));
    EXPECT_EQ(activity.summary.first().duration, QStringLiteral("8h"));
    EXPECT_EQ(activity.summary.last().label, QStringLiteral("reason 3"));
    ASSERT_EQ(activity.log.size(), 12);
    EXPECT_EQ(activity.log.first().reason, log.entries.last().reason);
    EXPECT_EQ(activity.log.first().event, QStringLiteral("stopped"));
    EXPECT_EQ(activity.log.last().reason, log.entries.at(4).reason);

    KeepAwakeLog small;
    for (int i = 1; i <= 3; ++i)
        small.entries.append(
            { now.addSecs(-60 * (4 - i)), QStringLiteral("stopped"), QString::number(i), std::nullopt });
    const SettingsP::Activity few = SettingsP::activity(small, now, utc, true);
    EXPECT_TRUE(few.nothingYet);
    QStringList order;
    for (const SettingsP::LogRow &row : few.log)
        order << row.reason;
    EXPECT_EQ(order, (QStringList { "3", "2", "1" }));
    EXPECT_EQ(few.log.first().date, QStringLiteral("9 Mar, 11:59"));
}

TEST(KeepAwakeSettingsPlan, OpeningAPageWhilePausedOnlyBeeps)
{
    EXPECT_EQ(SettingsP::openDetail(true, true), SettingsP::OpenDetail::beep);
    EXPECT_EQ(SettingsP::openDetail(false, false), SettingsP::OpenDetail::moduleOnly);
    EXPECT_EQ(SettingsP::openDetail(false, true), SettingsP::OpenDetail::moduleAndDetail);
}

TEST(StepAwaySettingsPlan, StatusLabelsAndChoices)
{
    EXPECT_EQ(AwayP::lockStatusText(LockMethod::shortcut()),
        QStringLiteral("Ready \u2014 uses the Lock Screen shortcut (Super+L)"));
    EXPECT_TRUE(AwayP::lockStatusOK(LockMethod::privateAPI()));
    const LockMethod none = LockMethod::unavailable(LockMethod::Reason::noAccessibility);
    EXPECT_EQ(AwayP::lockStatusText(none),
        QStringLiteral("Unavailable \u2014 ") + LockMethod::unavailableReason(LockMethod::Reason::noAccessibility));
    EXPECT_FALSE(AwayP::lockStatusOK(none));
    EXPECT_EQ(AwayP::capLabel(4.0), QStringLiteral("4 h"));
    EXPECT_EQ(AwayP::capLabel(12.0), QStringLiteral("12 h"));
    EXPECT_EQ(AwayP::afterUnlockChoices().first().title, QStringLiteral("Put everything back"));
    QStringList labels;
    for (const auto &kind : AwayP::forwardKinds())
        labels << kind.second;
    EXPECT_EQ(labels,
        (QStringList {
            "An agent needs you", "An agent finished", "CI failed", "Stopped: computer too hot", "Stopped: battery low" }));
}

TEST(StepAwaySettingsPlan, ExtraApps)
{
    struct Case {
        QStringList stored;
        QString typed;
        bool store;
        bool clear;
        QStringList after;
    };
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << QStringLiteral("app%1").arg(i);
    const QList<Case> cases {
        { {}, QStringLiteral("  Zoom \t"), true, true, { "Zoom" } },
        { {}, QString(80, u'z'), true, true, { QString(80, u'z') } },
        { {}, QString(81, u'z'), false, false, {} },
        { {}, QStringLiteral("   "), false, false, {} },
        { { "Zoom" }, QStringLiteral("Zoom"), false, true, { "Zoom" } },
        { { "Zoom" }, QStringLiteral("zoom"), true, true, { "Zoom", "zoom" } },
        { thirty, QStringLiteral("more"), false, true, thirty },
    };
    for (const Case &c : cases) {
        const AwayP::AddResult result = AwayP::addAwayApp(c.stored, c.typed);
        EXPECT_EQ(result.store, c.store) << c.typed.toStdString();
        EXPECT_EQ(result.clearField, c.clear) << c.typed.toStdString();
        EXPECT_EQ(result.names, c.after) << c.typed.toStdString();
    }
    EXPECT_EQ(AwayP::removeAwayApp({ "a", "Zoom", "b", "Zoom" }, "Zoom"), (QStringList { "a", "b" }));
}

TEST(StepAwaySheetPlan, QuestionAndPhoneRow)
{
    SheetP::Inputs in;
    SheetP::Plan plan = SheetP::make(in);
    EXPECT_TRUE(plan.asks);
    EXPECT_FALSE(plan.phoneRowShown);
    EXPECT_EQ(plan.height, 260);
    EXPECT_EQ(plan.pageHeight, 236);

    in.phoneAsked = true;
    plan = SheetP::make(in);
    EXPECT_FALSE(plan.asks);
    EXPECT_TRUE(plan.phoneRowShown);
    EXPECT_FALSE(plan.phoneOn);
    EXPECT_EQ(plan.height, 244);

    // The test link only while ready and no result is shown.
    in.phoneOn = true;
    in.phoneStatus = StepAway::PhoneStatus::ready;
    plan = SheetP::make(in);
    EXPECT_TRUE(plan.sendTestShown);
    EXPECT_EQ(plan.phoneLine, QStringLiteral("Reminders allowed"));
    in.sending = true;
    plan = SheetP::make(in);
    EXPECT_EQ(plan.sendTestTitle, SheetP::sending);
    EXPECT_FALSE(plan.sendTestEnabled);
    in.sending = false;
    in.testResult = SheetP::testOutcome(std::nullopt);
    plan = SheetP::make(in);
    EXPECT_FALSE(plan.sendTestShown);
    EXPECT_EQ(plan.phoneLine, QStringLiteral("Test sent \u2014 check your iPhone."));
    EXPECT_EQ(SheetP::testOutcome(QStringLiteral("Reminders: no access")), QStringLiteral("Reminders: no access"));
    in.testResult.reset();
    for (StepAway::PhoneStatus status : { StepAway::PhoneStatus::noPermission, StepAway::PhoneStatus::noICloud,
             StepAway::PhoneStatus::testBuild, StepAway::PhoneStatus::checking }) {
        in.phoneStatus = status;
        plan = SheetP::make(in);
        EXPECT_FALSE(plan.sendTestShown) << int(status);
        EXPECT_EQ(plan.link.has_value(), status == StepAway::PhoneStatus::noPermission);
    }
}

TEST(StepAwaySheetPlan, CaptionLidAndFooter)
{
    SheetP::Inputs in;
    in.batteryFloor = 3;
    SheetP::Plan plan = SheetP::make(in);
    EXPECT_TRUE(plan.caption.at(1).startsWith(QStringLiteral("At 5% battery")));
    EXPECT_TRUE(plan.caption.at(0).contains(QStringLiteral("the work")));
    EXPECT_FALSE(plan.footer);
    in.batteryFloor = 20;
    in.who = QStringLiteral("Claude Code");
    in.shortcut = QStringLiteral("\u2303\u2325\u2318L");
    plan = SheetP::make(in);
    EXPECT_TRUE(plan.caption.at(1).startsWith(QStringLiteral("At 20% battery")));
    EXPECT_TRUE(plan.caption.at(0).contains(QStringLiteral("Claude Code")));
    EXPECT_EQ(plan.footer, QStringLiteral("\u2303\u2325\u2318L does this from anywhere."));

    struct Lid {
        HelperState helper;
        SheetP::LidControl control;
        bool enabled;
        QString title;
    };
    for (const Lid &c : QList<Lid> { { HelperState::ready, SheetP::LidControl::check, false, "You can close the lid" },
             { HelperState::installing, SheetP::LidControl::button, false, "Keep the lid open" },
             { HelperState::needsRepair, SheetP::LidControl::button, true, "Keep the lid open" } }) {
        in.helper = c.helper;
        plan = SheetP::make(in);
        EXPECT_EQ(plan.lidControl, c.control) << int(c.helper);
        EXPECT_EQ(plan.lidButtonEnabled, c.enabled) << int(c.helper);
        EXPECT_EQ(plan.lid.title, c.title);
    }
    QStringList ids;
    for (const SheetP::FocusStop &stop : SheetP::focusStops(plan))
        ids << stop.id;
    EXPECT_EQ(ids,
        (QStringList { "stepAway.askNo", "stepAway.askYes", "stepAway.allowLid", "stepAway.silence", "stepAway.cancel",
            "stepAway.lock" }));
}

} // namespace
} // namespace quendle
