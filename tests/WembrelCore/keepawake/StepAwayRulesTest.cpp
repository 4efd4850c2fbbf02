#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

using Effect = AwaySession::Effect;
using EK = AwaySession::Effect::Kind;
using Rec = AwaySession::Record;
using Stopped = AwaySummary::Stopped;

const QDateTime stepAwayT0 = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
QDateTime at(double seconds) { return stepAwayT0.addMSecs(qint64(seconds * 1000)); }

AwaySession awayAt(double since, bool sleepWhenWorkDone = true)
{
    AwaySession s = AwaySession::make(3600, sleepWhenWorkDone);
    s.start(at(0));
    s.lockConfirmed(at(since));
    return s;
}

} // namespace

TEST(AwaySessionTest, PhasesAndEffects)
{
    AwaySession s = AwaySession::make(3600, true);
    EXPECT_TRUE(s.lockConfirmed(at(0)).isEmpty()) << "a late lock notice while idle";
    EXPECT_EQ(s.start(at(0)), (AwaySession::Effects{Effect::of(EK::holdAwake), Effect::of(EK::showAwayState),
                                                    Effect::of(EK::lock)}));
    EXPECT_TRUE(s.start(at(5)).isEmpty());
    EXPECT_EQ(s.phase, AwaySession::Phase(AwaySession::Locking{at(0)})) << "keeps its first start";
    EXPECT_EQ(s.lockConfirmed(at(1)), AwaySession::Effects{Effect::of(EK::startMonitoring)});
    EXPECT_EQ(s.unlocked(at(60.9)), (AwaySession::Effects{Effect::of(EK::stopMonitoring), Effect::showSummary(59),
                                                          Effect::of(EK::afterUnlock)}));
    EXPECT_TRUE(s.isIdle());

    // Lock not confirmed, and an unlock before the confirmation.
    for (auto fail : {&AwaySession::lockFailed, &AwaySession::confirmTimeout}) {
        AwaySession f = AwaySession::make(3600, true);
        f.start(at(0));
        EXPECT_EQ((f.*fail)(at(2)), (AwaySession::Effects{Effect::of(EK::releaseAwake), Effect::of(EK::hideAwayState),
                                                          Effect::report(AwaySession::Report::lockNotConfirmed)}));
        EXPECT_TRUE(f.isIdle());
    }
    AwaySession u = AwaySession::make(3600, true);
    u.start(at(0));
    EXPECT_EQ(u.unlocked(at(1)), (AwaySession::Effects{Effect::of(EK::releaseAwake), Effect::of(EK::hideAwayState)}));
}

TEST(AwaySessionTest, HoldIsReleasedOnceByCapStopOrWorkDone)
{
    AwaySession s = awayAt(0);
    EXPECT_TRUE(s.tick(at(3600)).isEmpty()) << "exactly the cap does not release";
    EXPECT_EQ(s.tick(at(3600.5)), (AwaySession::Effects{Effect::of(EK::releaseAwake),
                                                        Effect::recordOf(Rec::of(Rec::Kind::durationCap))}));
    EXPECT_TRUE(s.released);
    EXPECT_TRUE(s.guardrailStop(Stopped::thermal, at(3700)).isEmpty());
    EXPECT_TRUE(s.tick(at(9000)).isEmpty());
    EXPECT_EQ(s.workDone(at(3800)), AwaySession::Effects{Effect::recordOf(Rec::of(Rec::Kind::workDone))});

    AwaySession g = awayAt(0);
    EXPECT_EQ(g.guardrailStop(Stopped::batteryLow, at(10)),
              (AwaySession::Effects{Effect::of(EK::releaseAwake), Effect::recordOf(Rec::guardrail(Stopped::batteryLow))}));

    AwaySession w = awayAt(0);
    EXPECT_EQ(w.workDone(at(10)), (AwaySession::Effects{Effect::of(EK::releaseAwake),
                                                        Effect::recordOf(Rec::of(Rec::Kind::workDoneSleep))}));
    AwaySession keep = awayAt(0, false);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(keep.workDone(at(10 + i)), AwaySession::Effects{Effect::recordOf(Rec::of(Rec::Kind::workDone))});
    EXPECT_FALSE(keep.released);

    // A new start resets the release.
    s.unlocked(at(9000));
    s.start(at(9001));
    EXPECT_FALSE(s.released);

    EXPECT_EQ(AwaySession::stopReason({GuardrailDecision::Stop{StopReason::thermal}}), Stopped::thermal);
    EXPECT_EQ(AwaySession::stopReason({GuardrailDecision::Stop{StopReason::battery}}), Stopped::batteryLow);
    EXPECT_EQ(AwaySession::stopReason({GuardrailDecision::Stop{StopReason::unplugged}}), std::nullopt);
    EXPECT_EQ(AwaySession::stopReason({GuardrailDecision::WarnThermal{}}), std::nullopt);
}

TEST(LockMethodTest, Resolve)
{
    using R = LockMethod::Reason;
    struct Case {
        bool api, access;
        QHash<QString, QString> keys;
        LockMethod expected;
    } cases[] = {
        {true, false, {{u"Lock Screen"_s, u"^@l"_s}}, LockMethod::privateAPI()},
        {false, false, {}, LockMethod::unavailable(R::noAccessibility)},
        {false, true, {}, LockMethod::shortcut()},
        {false, true, {{u"Lock Screen"_s, u"^@q"_s}}, LockMethod::shortcut()},
        {false, true, {{u"Lock Screen"_s, u"^@l"_s}}, LockMethod::unavailable(R::shortcutRemapped)},
        {false, true, {{u"Quit Safari"_s, u"^@q"_s}}, LockMethod::unavailable(R::shortcutRemapped)},
        {false, true, {{u"Blocca schermo"_s, u"^@q"_s}, {u"Quit"_s, u"@q"_s}}, LockMethod::shortcut()},
        {false, true, {{u"lock screen"_s, u"^@q"_s}}, LockMethod::unavailable(R::shortcutRemapped)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LockMethod::resolve(c.api, c.access, c.keys), c.expected) << c.keys.keys().join(u',').toStdString();
    EXPECT_EQ(LockMethod::resolve(false, true, std::optional<QString>()), LockMethod::shortcut());
    EXPECT_EQ(LockMethod::resolve(false, true, std::optional<QString>(u"@l"_s)),
              LockMethod::unavailable(R::shortcutRemapped));
    EXPECT_TRUE(LockMethod::unavailableReason(R::shortcutRemapped).endsWith(u"was changed from Super+L."_s));
}

TEST(AwayRestoreTest, Steps)
{
    using S = AwayRestore::Step;
    using K = S::Kind;
    const AwayRestore::State off{}, autoOn{true, false, false}, allOn{false, true, true};
    EXPECT_EQ(AwayRestore::steps(off, off, AwayAfterUnlock::keepOn), QList<S>{S::of(K::keepAwakeIndefinitely)});
    EXPECT_EQ(AwayRestore::steps(off, off, AwayAfterUnlock::restore), QList<S>{});
    EXPECT_EQ(AwayRestore::steps(autoOn, allOn, AwayAfterUnlock::restore),
              (QList<S>{S::setAuto(true), S::of(K::stopClosedLid), S::of(K::stopManual)}));
    EXPECT_EQ(AwayRestore::steps(autoOn, allOn, AwayAfterUnlock::keepOn), (QList<S>{S::setAuto(true), S::of(K::stopClosedLid)}));
    EXPECT_EQ(AwayRestore::steps(off, allOn, AwayAfterUnlock::stop), QList<S>{S::of(K::stopEverything)});

    // The stored choice: the older "followAuto" still reads as restore; unknown text does not decode.
    EXPECT_EQ(SettingCodec<AwayAfterUnlock>::fromJson(u"followAuto"_s), AwayAfterUnlock::restore);
    EXPECT_EQ(SettingCodec<AwayAfterUnlock>::fromJson(u"bogus"_s), std::nullopt);
    EXPECT_EQ(SettingCodec<AwayAfterUnlock>::toJson(AwayAfterUnlock::restore), QJsonValue(u"restore"_s));
}

TEST(AwayForwardingTest, KindsSlotsAndGate)
{
    const auto off = [](const QString &) { return false; };
    const auto on = [](const QString &) { return true; };
    EXPECT_TRUE(AwayForwarding::shouldForward(u"keepAwake.awayPhysical"_s, true, off));
    EXPECT_FALSE(AwayForwarding::shouldForward(u"keepAwake.awayPhysical"_s, false, on));
    EXPECT_FALSE(AwayForwarding::shouldForward(u"ai.finished"_s, true, off));
    EXPECT_TRUE(AwayForwarding::shouldForward(u"ai.finished"_s, true, on));
    EXPECT_FALSE(AwayForwarding::shouldForward(u"messages.incoming"_s, true, on));
    EXPECT_FALSE(AwayForwarding::shouldForward(u"keepAwake.awayPhysical"_s, true, false, on)) << "no phone set up";

    AwayForwarding::RateGate gate;
    const auto stuckA = AwayForwarding::slot(u"ai.stuck"_s, u"a"_s);
    const auto stuckB = AwayForwarding::slot(u"ai.stuck"_s, u"b"_s);
    EXPECT_EQ(stuckA, (AwayForwarding::Slot{u"ai.stuck|a"_s, 30}));
    EXPECT_TRUE(gate.allow(stuckA.key, stuckA.window, at(0)));
    EXPECT_TRUE(gate.allow(stuckB.key, stuckB.window, at(1)));
    EXPECT_FALSE(gate.allow(stuckA.key, stuckA.window, at(29.9)));
    EXPECT_TRUE(gate.allow(stuckA.key, stuckA.window, at(30))) << "exactly one window later";

    const auto b1 = AwayForwarding::slot(u"keepAwake.battery"_s, u"x"_s);
    const auto b2 = AwayForwarding::slot(u"keepAwake.battery"_s, u"y"_s);
    EXPECT_EQ(b1, (AwayForwarding::Slot{u"keepAwake.battery"_s, 3600}));
    EXPECT_TRUE(gate.allow(b1.key, b1.window, at(0)));
    EXPECT_FALSE(gate.allow(b2.key, b2.window, at(3599)));
    EXPECT_EQ(AwayForwarding::slot(u"keepAwake.awayPhysical"_s, u"lid"_s).window, 300);
    EXPECT_TRUE(gate.allow(u"z"_s, 0, at(0)));
    EXPECT_TRUE(gate.allow(u"z"_s, 0, at(0)));

    EXPECT_EQ(AwayForwarding::stopKind(StepAway::Stop::batteryLow(4)), u"keepAwake.battery"_s);
    EXPECT_EQ(AwayForwarding::stopKind(StepAway::Stop::durationCap(4)), std::nullopt);
}

TEST(PhysicalAlertsTest, Transitions)
{
    using A = PhysicalAlerts::Alert;
    const PhysicalState plugged{true, false, true, false, 80};
    struct Case {
        const char *name;
        PhysicalState prev, cur;
        QList<A> expected;
    } cases[] = {
        {"same state", plugged, plugged, {}},
        {"lid on adapter with display", plugged, {true, true, true, false, 80}, {}},
        {"lid on battery", {false, false, true, false, 80}, {false, true, true, false, 80},
         {{A::Kind::lidClosedWillSleep, 0}}},
        {"lid in closed-lid mode", {false, false, false, true, 80}, {false, true, false, true, 80}, {}},
        {"unplug and lid", plugged, {false, true, true, false, 80},
         {{A::Kind::chargerUnplugged, 0}, {A::Kind::lidClosedWillSleep, 0}}},
        {"26 to 25", {false, false, false, false, 26}, {false, false, false, false, 25}, {{A::Kind::batteryNearFloor, 25}}},
        {"25 to 24", {false, false, false, false, 25}, {false, false, false, false, 24}, {}},
        {"30 to unknown", {false, false, false, false, 30}, {false, false, false, false, std::nullopt}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PhysicalAlerts::check(c.prev, c.cur, 20), c.expected) << c.name;
    EXPECT_EQ(PhysicalAlerts::text({A::Kind::batteryNearFloor, 23}).first, u"Battery at 23 %"_s);
    EXPECT_TRUE(PhysicalState::hasExternalDisplay({true, false}));
    EXPECT_FALSE(PhysicalState::hasExternalDisplay({}));
}

TEST(AwayTallyTest, OutcomeCountsAndRoots)
{
    EXPECT_EQ(AwayTally::rootSession(u"/a/b/subagents/x.jsonl"_s), u"/a/b.jsonl"_s);
    EXPECT_EQ(AwayTally::rootSession(u"/a/b.jsonl"_s), u"/a/b.jsonl"_s);

    AwayTally t;
    EXPECT_EQ(t.outcome({}, std::nullopt, std::nullopt), StepAway::Outcome{});
    EXPECT_EQ(t.outcome({}, u"Claude Code"_s, std::nullopt), StepAway::Outcome{StepAway::Outcome::StillWorking{u"Claude Code"_s}});

    t.noteNeedsYou(u"s1"_s, u"Claude"_s, u"web"_s, u"com.term"_s, at(600));
    t.noteNeedsYou(u"s2"_s, u"Codex"_s, QString(), std::nullopt, at(0));
    t.noteNeedsYou(u"s1"_s, u"Claude"_s, u"web"_s, std::nullopt, at(700));
    EXPECT_EQ(t.outcome({}, std::nullopt, StepAway::Stop::thermal()),
              (StepAway::Outcome{StepAway::Outcome::Waiting{u"Codex"_s, std::nullopt, std::nullopt}})) << "oldest first";
    EXPECT_EQ(t.firstNeedsYou(), (AwayTally::Item{u"Claude"_s, u"web"_s, u"com.term"_s})) << "first reported";
    EXPECT_EQ(t.needsYouCount(), 2);

    // Both later finish: the latest report wins; a running one is not counted.
    t.noteFinished(u"s1"_s, u"Claude"_s, u"web"_s, at(900));
    t.noteFinished(u"s2"_s, u"Codex"_s, QString(), at(800));
    EXPECT_EQ(t.outcome({}, std::nullopt, std::nullopt),
              (StepAway::Outcome{StepAway::Outcome::Finished{u"Claude"_s, u"web"_s, at(900)}}));
    EXPECT_EQ(t.outcome({u"session:s1"_s}, std::nullopt, std::nullopt),
              (StepAway::Outcome{StepAway::Outcome::Finished{u"Codex"_s, std::nullopt, at(800)}}));
    EXPECT_EQ(t.finishedCount({u"session:s1"_s}), 1);
    EXPECT_EQ(t.needsYouCount(), 2);
    EXPECT_EQ(t.outcome({}, std::nullopt, StepAway::Stop::thermal()),
              StepAway::Outcome{StepAway::Outcome::Stopped{StepAway::Stop::thermal()}});

    EXPECT_EQ(ScreenNeedingWork::match({u"OBS"_s, u"Safari"_s, u"OBS"_s}, {}), (QStringList{u"OBS"_s, u"OBS"_s}));
    EXPECT_EQ(ScreenNeedingWork::match({u"Obs"_s, u"xdotool"_s}, {u"xdotool"_s}), QStringList{u"xdotool"_s});
    EXPECT_EQ(ScreenNeedingWork::match({u"obs"_s}, {}), QStringList{u"obs"_s}) << "OBS as Linux names its process";
}

TEST(AwaySummaryTest, HeadlineAndDetail)
{
    const auto summary = [](int d, int finished, int needs, int drops, std::optional<Stopped> stop,
                            std::optional<int> dropped) { return AwaySummary{d, finished, needs, drops, stop, dropped}; };
    const auto head = [&](int d) { return summary(d, 0, 0, 0, std::nullopt, std::nullopt).headline(); };
    EXPECT_EQ(head(0), u"While you were away \u00b7 1 m"_s);
    EXPECT_EQ(head(3599), u"While you were away \u00b7 59 m"_s);
    EXPECT_EQ(head(3600), u"While you were away \u00b7 1 h 0 m"_s);
    EXPECT_EQ(summary(0, 0, 0, 0, std::nullopt, std::nullopt).detail(), u"Nothing needed you"_s);
    EXPECT_EQ(summary(0, 1, 0, 0, std::nullopt, std::nullopt).detail(), u"1 agent finished"_s);
    EXPECT_EQ(summary(0, 2, 1, 1, Stopped::thermal, 40).detail(),
              u"2 agents finished \u00b7 1 needs you \u00b7 network dropped 1\u00d7 (< 1 m) \u00b7 stopped: too hot"_s);
    EXPECT_EQ(summary(0, 0, 0, 2, std::nullopt, 200).detail(), u"Nothing needed you \u00b7 network dropped 2\u00d7 (3 m)"_s);
    EXPECT_EQ(summary(0, 0, 0, 1, std::nullopt, std::nullopt).detail(), u"Nothing needed you \u00b7 network dropped 1\u00d7"_s);
}

TEST(StepAwayTextTest, DurationsStopsAndRows)
{
    const std::pair<int, const char *> durations[] = {{-5, "1 min"},   {0, "1 min"},    {119, "1 min"},
                                                      {3599, "59 min"}, {3659, "1 h"},   {3660, "1 h 1 min"},
                                                      {7200, "2 h"},    {91800, "25 h 30 min"}};
    for (const auto &[seconds, text] : durations)
        EXPECT_EQ(StepAway::duration(seconds), QString::fromUtf8(text)) << seconds;
    EXPECT_EQ(StepAway::Stop::batteryLow(std::nullopt).title(), u"Stopped because the battery got low"_s);
    EXPECT_EQ(StepAway::Stop::batteryLow(0).title(), u"Stopped at 0% battery"_s);
    EXPECT_EQ(StepAway::Stop::durationCap(4).title(), u"Stopped after 4 h"_s);

    EXPECT_EQ(StepAway::caption(std::nullopt, 15),
              (QStringList{u"Your computer locks and keeps working until the work finishes."_s,
                           u"At 15% battery your computer sleeps and the work pauses."_s}));
    EXPECT_EQ(StepAway::lidRow(HelperState::installing).button, u"Waiting\u2026"_s);
    EXPECT_TRUE(StepAway::lidRow(HelperState::ready).allowed);
    EXPECT_EQ(StepAway::lidRow(HelperState::unreachable).button, u"Allow closing the lid\u2026"_s);
    const auto off = StepAway::phoneRow(false, StepAway::PhoneStatus::ready, u"Claude Code"_s);
    EXPECT_TRUE(off.sub.startsWith(u"When Claude needs you"_s));
    EXPECT_FALSE(off.sendTest);
    EXPECT_EQ(StepAway::phoneRow(true, StepAway::PhoneStatus::noPermission, std::nullopt).link, u"Open Settings"_s);
    EXPECT_FALSE(StepAway::asksAboutPhone(true, false));
    EXPECT_TRUE(StepAway::asksAboutPhone(false, false));
    EXPECT_EQ(StepAway::footer(std::nullopt), std::nullopt);

    const KeepAwakeRuleState winding{KeepAwakeRuleState::Awake{{KeepAwakeReason::Winding{at(0)}}}};
    const KeepAwakeRuleState working{KeepAwakeRuleState::Awake{{KeepAwakeReason::Power{}}}};
    EXPECT_FALSE(StepAway::workHolds(winding));
    EXPECT_TRUE(StepAway::workHolds(working));
    EXPECT_EQ(StepAway::entry(false), StepAway::Entry::nothingRunning);
}

TEST(StepAwayTextTest, ReturnCards)
{
    using O = StepAway::Outcome;
    const QTimeZone berlin("Europe/Berlin");
    const auto card = [&](const O &o, bool h24 = true) { return StepAway::returnCard(o, 3660, h24, berlin); };
    const StepAway::Card waiting = card({O::Waiting{u"Claude"_s, u"web"_s, u"com.term"_s}});
    EXPECT_EQ(waiting.eyebrow, u"Away \u00b7 1 h 1 min"_s);
    EXPECT_EQ(waiting.headline, u"Claude is waiting for your input."_s);
    EXPECT_EQ(waiting.context, u"web"_s);
    EXPECT_EQ(waiting.primary, u"Open Terminal"_s);
    EXPECT_EQ(waiting.secondary, u"Details"_s);
    const StepAway::Card done = card({O::Finished{u"Codex"_s, std::nullopt, at(0)}});
    EXPECT_EQ(done.headline, u"Codex finished at 11:00."_s) << "the given zone, not the machine's";
    EXPECT_EQ(done.context, std::nullopt);
    EXPECT_EQ(done.badge, u"checkmark"_s);
    EXPECT_EQ(card({O::Finished{u"Codex"_s, std::nullopt, at(0)}}, false).headline, u"Codex finished at 11:00 AM."_s);
    EXPECT_EQ(card({O::Stopped{StepAway::Stop::thermal()}}).headline, u"Stopped because your computer got too hot."_s);
    for (const O &quiet : {O{O::StillWorking{u"Codex"_s}}, O{}}) {
        const StepAway::Card c = card(quiet);
        EXPECT_EQ(c.badge, std::nullopt);
        EXPECT_EQ(c.secondary, std::nullopt);
        EXPECT_EQ(c.primary, u"Details"_s);
        EXPECT_EQ(StepAway::returnCardDuration(quiet), 120);
    }
    EXPECT_EQ(StepAway::returnCardDuration({O::Waiting{}}), std::nullopt);
    EXPECT_EQ(StepAway::nothingRunningCard(u"\u2303\u2325\u2318L"_s).context, u"\u2303\u2325\u2318L"_s);
}

TEST(AwayTimelineTest, RowsRepeatsAndEnd)
{
    AwayTimeline t;
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.record(u"ai.stuck"_s, u"A"_s, u"b"_s, at(0)), std::nullopt) << "before any start";
    t.start(at(0), 80);
    EXPECT_EQ(t.entries.constFirst().title, u"You stepped away"_s);
    EXPECT_EQ(t.record(u"calendar.reminder"_s, u"A"_s, u"b"_s, at(1)), std::nullopt);
    EXPECT_EQ(t.record(u"ai.stuck"_s, u"A"_s, u"b"_s, at(1)), 1);
    EXPECT_EQ(t.record(u"ai.stuck"_s, u"A"_s, u"b"_s, at(300)), std::nullopt);
    EXPECT_EQ(t.record(u"ai.stuck"_s, u"A"_s, u"c"_s, at(300)), 2);
    EXPECT_EQ(t.record(u"ai.stuck"_s, u"A"_s, u"b"_s, at(301)), 3) << "exactly the window later";
    EXPECT_EQ(t.record(u"keepAwake.battery"_s, u"Battery 20%"_s, QString(), at(400)), 4);
    EXPECT_EQ(t.record(u"keepAwake.battery"_s, u"Battery 18%"_s, QString(), at(410)), std::nullopt);
    t.stopped(StepAway::Stop::batteryLow(17), at(420));
    EXPECT_EQ(t.entries.size(), 5) << "a battery stop shares the battery window";
    t.stopped(StepAway::Stop::durationCap(4), at(430));
    EXPECT_EQ(t.entries.last().sub, u"Then your computer could sleep"_s);
    t.lidClosed();
    t.lidClosed();
    EXPECT_EQ(t.entries.constFirst().sub, u"Screen locked \u00b7 lid closed"_s);
    t.slept(at(440), std::nullopt);
    EXPECT_EQ(t.entries.last().sub, QString());
    t.markSent(-1);
    t.markSent(int(t.entries.size()));
    t.markSent(1);
    EXPECT_TRUE(t.entries.at(1).sent);
    for (int i = 0; t.entries.size() < AwayTimeline::maxEntries; ++i)
        t.record(u"ai.finished"_s, QString::number(i), QString(), at(500));
    EXPECT_EQ(t.record(u"ai.finished"_s, u"more"_s, QString(), at(500)), std::nullopt);
    t.end(at(590.9), 72, 1, 59);
    EXPECT_EQ(t.entries.size(), AwayTimeline::maxEntries) << "no room for the network row";
    EXPECT_EQ(t.seconds(), 590);
    EXPECT_EQ(t.caption(), u"You were away 9 min \u00b7 battery 80% \u2192 72%"_s);
    t.end(at(900), 10, 0, 0);
    EXPECT_EQ(t.endedAt, at(590.9)) << "a second end changes nothing";

    AwayTimeline n;
    n.start(at(0), std::nullopt);
    n.end(at(30), std::nullopt, 2, 59);
    EXPECT_EQ(n.entries.last().title, u"Network dropped 2\u00d7"_s);
    EXPECT_EQ(n.entries.last().sub, u"Offline under a minute in all"_s);
    EXPECT_EQ(n.caption(), u"You were away 1 min"_s);
    EXPECT_EQ(AwayTimeline::symbol(AwayTimeline::Glyph::network), u"wifi.exclamationmark"_s);
}

TEST(StepAwayPresenceTest, WaitsForInputAfterAnInferredUnlock)
{
    StepAwayPresence byUser = StepAwayPresence::make(true, at(0));
    EXPECT_FALSE(byUser.watchesInput());
    EXPECT_FALSE(byUser.input(at(10)));

    StepAwayPresence p = StepAwayPresence::make(false, at(100));
    EXPECT_FALSE(p.input(at(97.9)));
    EXPECT_TRUE(p.input(at(98)));
    EXPECT_TRUE(p.present);
    p.displaySlept();
    p.displayWoke(at(200));
    p.displayWoke(at(300));
    EXPECT_EQ(p.waitingSince, at(200));
}

TEST(StepAwayLidTest, OverrideAndInputs)
{
    StepAwayLid lid;
    EXPECT_EQ(lid.effective(LidChoice::stayAwake), LidChoice::stayAwake);
    lid.begin();
    EXPECT_EQ(lid.effective(LidChoice::sleepNormally), LidChoice::sleepWhenDone);
    lid.end();
    EXPECT_FALSE(lid.active());

    KeepAwakeInputs in;
    in.choice = LidChoice::stayAwake;
    in.stay = StayHold{};
    in.lidClosed = true;
    KeepAwakeInputs expected = in;
    expected.choice = LidChoice::sleepWhenDone;
    expected.stay.reset();
    EXPECT_EQ(in.steppingAway(true), expected);
    EXPECT_EQ(in.steppingAway(false), in);

    EXPECT_FALSE(LockConfirmation::failed(true, false));
    EXPECT_TRUE(LockConfirmation::failed(false, std::nullopt));
    EXPECT_FALSE(LockConfirmation::failed(false, true));
}

TEST(StepAwayMetricsTest, ReturnLayoutAndControlCharacters)
{
    using L = StepAwayMetrics::ReturnLayout;
    EXPECT_EQ(StepAwayMetrics::returnDetail(0, 1000), (L{1, 96, false}));
    EXPECT_EQ(StepAwayMetrics::returnDetail(5, 300), (L{5, 272, false}));
    EXPECT_EQ(StepAwayMetrics::returnDetail(6, 300), (L{5, 272, true}));
    EXPECT_EQ(StepAwayMetrics::returnDetail(3, 50), (L{1, 96, true}));
    EXPECT_EQ(StepAwayMetrics::sheet(true), 260);

    EXPECT_TRUE(containsControlCharacter(u"a\tb"_s));
    EXPECT_TRUE(containsControlCharacter(QString(QChar(127))));
    EXPECT_FALSE(containsControlCharacter(u"plain \u0080 text"_s));
    EXPECT_FALSE(containsControlCharacter(QString()));
}
