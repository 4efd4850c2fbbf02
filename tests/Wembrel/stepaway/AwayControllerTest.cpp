#include "FakeNotchAccess.h"
#include "FakeNotchScheduler.h"
#include "FakePlatform.h"
#include "TestFiles.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/stepaway/AwayController.h"
#include "Wembrel/stepaway/AwayKeepAwake.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/keepawake/StepAwaySilencer.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QTemporaryDir>
#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

// The keep-awake module as the controller sees it.
class FakeAwayKeepAwake : public AwayKeepAwake {
public:
    bool holding = false;
    bool lid = false;
    bool rule = true;
    AwayRestore::State state;
    ThermalLevel heat = ThermalLevel::nominal;
    std::function<void()> workDone;
    QStringList calls;

    void setAwayHolding(bool on) override { holding = on; }
    void setStepAwayLid(bool on) override { lid = on; }
    void setOnWorkDone(std::function<void()> handler) override { workDone = std::move(handler); }
    bool running() const override { return true; }
    AwayRestore::State snapshot() const override { return state; }
    bool ruleHolding() const override { return rule; }
    std::optional<QString> holderName() const override { return u"Claude Code"_s; }
    bool closedLidMode() const override { return false; }
    ThermalLevel thermal() const override { return heat; }
    void setAuto(bool on) override { calls.append(on ? u"auto on"_s : u"auto off"_s); }
    void endStay(const QString &reason) override { calls.append(u"endStay "_s + reason); }
    void stopManual() override { calls.append(u"stopManual"_s); }
    void startIndefinite(const QDateTime &) override { calls.append(u"startIndefinite"_s); }
    void stopAll() override { calls.append(u"stopAll"_s); }
};

QVariantMap awayBattery(int percent, bool onAC)
{
    return {{u"Type"_s, u"InternalBattery"_s},
            {u"Current Capacity"_s, percent},
            {u"Max Capacity"_s, 100},
            {u"Power Source State"_s, onAC ? u"AC Power"_s : u"Battery Power"_s},
            {u"Is Charging"_s, false}};
}

struct PhoneSend {
    QString title;
    QString body;
    bool direct = false;
};

class AwayControllerTest : public ::testing::Test {
protected:
    const QDateTime start = QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);

    void SetUp() override
    {
        NotchClock::setPinned(start);
        output().defaultDevice = u"speakers"_s;
        output().muted = {{u"speakers"_s, false}};
        power().batteries = QList<QVariantMap>{awayBattery(80, true)};
        build(defaults);
    }
    void TearDown() override
    {
        controller.reset();
        silencer.reset();
        NotchClock::setPinned(std::nullopt);
    }

    void build(UserDefaults &store)
    {
        controller.reset();
        silencer.reset();
        settings = std::make_unique<SettingsStore>(store);
        context = std::make_unique<ModuleContext>(*settings, platform, notch);
        silencer = std::make_unique<StepAwaySilencer>(store, output());
        AwayController::Hooks hooks;
        hooks.appendHistory = [this](const QString &kind, const QString &, const QString &title, const QString &,
                                     const QDateTime &) { history.append(kind + u' ' + title); };
        hooks.phoneConfigured = [this] { return phone; };
        hooks.sendToPhone = [this](const QString &title, const QString &body, bool direct,
                                   std::function<void(std::optional<QString>)> done) {
            sends.append({title, body, direct});
            done(std::nullopt);
        };
        hooks.hotkeyText = [] { return std::optional<QString>(u"\u2303\u2325\u2318L"_s); };
        controller = std::make_unique<AwayController>(*settings, system(), *silencer, scheduler, hooks);
        controller->configure(context.get(), &keepAwake);
    }

    FakeStepAwaySystem &system() { return platform.fakeStepAway(); }
    FakeOutputMuter &output() { return platform.fakeOutputMuter(); }
    FakePowerFacts &power() { return platform.fakePower(); }

    // The muting runs on the silencer's queue.
    void waitForMute()
    {
        for (int i = 0; i < 2000 && output().isMuted(u"speakers"_s) != true; ++i)
            QThread::msleep(1);
        ASSERT_EQ(output().isMuted(u"speakers"_s), true);
    }
    void waitForUnmute()
    {
        for (int i = 0; i < 2000 && output().isMuted(u"speakers"_s) != false; ++i)
            QThread::msleep(1);
        ASSERT_EQ(output().isMuted(u"speakers"_s), false);
    }

    // Begin, let the lock request go out and confirm it.
    void stepAway()
    {
        controller->begin(true, false);
        scheduler.advance(0.8);
        system().fireLocked();
        ASSERT_TRUE(controller->session().isAway());
    }

    QString earRight() const
    {
        for (qsizetype i = notch->posted.size() - 1; i >= 0; --i) {
            if (notch->posted.at(i).id == u"away")
                return notch->posted.at(i).right.text0;
        }
        return u"<none>"_s;
    }

    MemoryUserDefaults defaults;
    FakePlatform platform;
    FakeNotchScheduler scheduler;
    FakeNotchAccess notchAccess;
    FakeNotchAccess *notch = &notchAccess;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ModuleContext> context;
    std::unique_ptr<StepAwaySilencer> silencer;
    std::unique_ptr<AwayController> controller;
    FakeAwayKeepAwake keepAwake;
    QStringList history;
    bool phone = true;
    QList<PhoneSend> sends;
};

} // namespace

TEST_F(AwayControllerTest, BeginHoldsSilencesAndLocks)
{
    controller->begin(true, false);
    EXPECT_TRUE(controller->isAway());
    EXPECT_TRUE(keepAwake.holding);
    EXPECT_TRUE(keepAwake.lid) << "the lid follows sleep-when-done while away";
    EXPECT_TRUE(settings->value(Keys::quietMode));
    waitForMute();
    EXPECT_EQ(notch->posted.constLast().left.text1, u"Away"_s);
    EXPECT_EQ(earRight(), u"Locking"_s);
    EXPECT_EQ(system().locks, 0) << "the lock waits a moment";

    scheduler.advance(0.8);
    EXPECT_EQ(system().locks, 1);
    system().fireLocked();
    EXPECT_TRUE(controller->monitoring());
    EXPECT_EQ(earRight(), QString()) << "the same ear, now without the right side";

    // A second begin while away changes nothing.
    const int posts = int(notch->posted.size());
    controller->begin(true, true);
    EXPECT_EQ(notch->posted.size(), posts);
    EXPECT_TRUE(notch->cards.isEmpty());
}

TEST_F(AwayControllerTest, LockNoticeBeforeTheAttemptSkipsIt)
{
    controller->begin(false, false);
    system().fireLocked();
    scheduler.advance(3);
    EXPECT_EQ(system().locks, 0);
    EXPECT_TRUE(controller->session().isAway());
    EXPECT_TRUE(notch->cards.isEmpty()) << "no timeout after a confirmed lock";
}

TEST_F(AwayControllerTest, UnconfirmedLockPutsEverythingBack)
{
    controller->begin(true, false);
    waitForMute();
    scheduler.advance(0.8 + 2.0);
    EXPECT_FALSE(controller->isAway());
    EXPECT_FALSE(keepAwake.holding);
    EXPECT_FALSE(keepAwake.lid);
    EXPECT_TRUE(notch->removed.contains(u"away"_s));
    EXPECT_FALSE(settings->value(Keys::quietMode));
    waitForUnmute();
    ASSERT_EQ(notch->cards.size(), 1);
    EXPECT_EQ(notch->cards.constFirst().content.headline, u"Couldn't lock the screen"_s);
    EXPECT_TRUE(history.contains(u"keepAwake.awayFailed Couldn't lock the screen"_s));

    // A late notice after the failure starts nothing.
    system().fireLocked();
    EXPECT_FALSE(controller->isAway());
}

TEST_F(AwayControllerTest, MissingLockCallEndsAtOnceAndUnavailableShowsTheReason)
{
    controller->begin(false, false);
    system().lockPresent = false;
    system().lockTaken = false;
    scheduler.advance(0.8);
    EXPECT_FALSE(controller->isAway()) << "no two-second wait without the lock call";
    ASSERT_EQ(notch->cards.size(), 1);

    controller->begin(false, false);
    EXPECT_FALSE(controller->isAway());
    ASSERT_EQ(notch->cards.size(), 2);
    EXPECT_EQ(notch->cards.constLast().content.headline, u"Step away isn't available"_s);
    EXPECT_EQ(notch->cards.constLast().content.context, LockMethod::unavailableReason(LockMethod::Reason::noAccessibility));
}

TEST_F(AwayControllerTest, ScreenNeedingAppsAskFirst)
{
    system().names = QStringList{u"bash"_s, u"OBS"_s, u"recorder"_s, u"OBS"_s};
    settings->setValue(Keys::awayScreenNeedingExtra, QStringList{u"recorder"_s});
    controller->begin(false, false);
    EXPECT_FALSE(controller->isAway());
    ASSERT_EQ(notch->cards.size(), 1);
    EXPECT_EQ(notch->cards.constFirst().content.headline, u"These pause while the screen is locked"_s);
    EXPECT_EQ(notch->cards.constFirst().content.context, u"OBS, recorder"_s);
    EXPECT_EQ(notch->cards.constFirst().content.symbol, u"display"_s);
    notch->primaryRun();
    EXPECT_TRUE(controller->isAway()) << "Lock anyway";
}

TEST_F(AwayControllerTest, RequestOpensTheSheetOrOffersALock)
{
    controller->request();
    EXPECT_EQ(notch->details, QStringList{StepAway::sheetDetailID});

    keepAwake.rule = false;
    controller->request();
    ASSERT_EQ(notch->cards.size(), 1);
    EXPECT_EQ(notch->cards.constFirst().content.headline, u"Nothing is running. Lock the screen?"_s);
    EXPECT_EQ(notch->cards.constFirst().content.context, u"\u2303\u2325\u2318L"_s);
    notch->primaryRun();
    EXPECT_EQ(system().locks, 1);
    EXPECT_FALSE(controller->isAway()) << "locking alone starts no away period";
    scheduler.advance(2);
    EXPECT_EQ(notch->cards.size(), 2);
    EXPECT_EQ(notch->cards.constLast().content.context, u"Lock the computer yourself with Super+L."_s);
}

TEST_F(AwayControllerTest, MinuteChecksStopOnceForwardOnceAndWatchPower)
{
    stepAway();
    power().batteries = QList<QVariantMap>{awayBattery(10, false)};
    scheduler.advance(60);
    EXPECT_FALSE(keepAwake.holding) << "battery below the floor ends the hold";
    EXPECT_EQ(controller->stopped(), StepAway::Stop::batteryLow(10));
    ASSERT_EQ(sends.size(), 1);
    EXPECT_EQ(sends.constFirst().title, u"Stopped at 10% battery"_s);
    EXPECT_FALSE(sends.constFirst().direct);
    EXPECT_TRUE(controller->timeline().entries.constLast().sent);

    keepAwake.heat = ThermalLevel::critical;
    scheduler.advance(60);
    EXPECT_EQ(sends.size(), 1) << "released once: no second stop, no second message";
    EXPECT_EQ(controller->stopped(), StepAway::Stop::batteryLow(10));

    // Network: one drop, counted in whole seconds.
    system().fireNetwork(false);
    system().fireNetwork(false);
    NotchClock::setPinned(NotchClock::now().addMSecs(90'500));
    system().fireNetwork(true);
    EXPECT_EQ(controller->networkDrops(), 1);
    EXPECT_EQ(controller->droppedSeconds(), 90);
}

TEST_F(AwayControllerTest, PhysicalAlertsGoThroughEventDelivery)
{
    struct Recorder : EventServices {
        QStringList delivered;
        void appendHistory(const QString &kind, const QString &, const QString &title, const QString &,
                           const QDateTime &) override
        {
            delivered.append(kind + u' ' + title);
        }
    } events;
    context->setEventServices(&events);
    stepAway();
    power().batteries = QList<QVariantMap>{awayBattery(80, false)};
    system().fire(system().handlers.powerChanged);
    EXPECT_EQ(events.delivered, QStringList{u"keepAwake.awayPhysical Charger unplugged"_s});
    system().fire(system().handlers.powerChanged);
    EXPECT_EQ(events.delivered.size(), 1) << "only on the change";

    // Switched off, readings still follow, so switching on compares against the latest.
    settings->setValue(Keys::awayPhysicalAlerts, false);
    power().batteries = QList<QVariantMap>{awayBattery(80, true)};
    system().fire(system().handlers.powerChanged);
    power().batteries = QList<QVariantMap>{awayBattery(80, false)};
    system().fire(system().handlers.powerChanged);
    settings->setValue(Keys::awayPhysicalAlerts, true);
    system().fire(system().handlers.powerChanged);
    EXPECT_EQ(events.delivered.size(), 1);
    power().batteries = QList<QVariantMap>{awayBattery(80, true)};
    system().fire(system().handlers.powerChanged);
    power().batteries = QList<QVariantMap>{awayBattery(80, false)};
    system().fire(system().handlers.powerChanged);
    EXPECT_EQ(events.delivered.size(), 2);
    context->setEventServices(nullptr);
}

TEST_F(AwayControllerTest, CapReleasesTheHoldWithoutAPhoneCopy)
{
    settings->setValue(Keys::awayCapHours, 1.0);
    stepAway();
    scheduler.advance(60 * 61);
    EXPECT_FALSE(keepAwake.holding);
    EXPECT_EQ(controller->stopped(), StepAway::Stop::durationCap(1));
    EXPECT_TRUE(sends.isEmpty());
    EXPECT_TRUE(controller->isAway()) << "the period goes on until the user returns";
}

TEST_F(AwayControllerTest, ReturnShowsTheCardAndRestoresKeepAwake)
{
    keepAwake.state = {true, false, false};
    settings->setValue(Keys::awayAfterUnlock, AwayAfterUnlock::restore);
    stepAway();
    waitForMute();
    keepAwake.state = {false, true, true};
    controller->noteNeedsYou(u"s1"_s, u"Claude"_s, u"web"_s, std::nullopt);
    controller->noteFinished(u"s1"_s, u"Claude"_s, u"web"_s);
    NotchClock::setPinned(NotchClock::now().addSecs(600));
    system().fireUnlocked();

    EXPECT_FALSE(controller->isAway());
    EXPECT_FALSE(keepAwake.holding);
    EXPECT_FALSE(keepAwake.lid);
    EXPECT_EQ(keepAwake.calls, (QStringList{u"auto on"_s, u"endStay away ended"_s, u"stopManual"_s}));
    EXPECT_FALSE(settings->value(Keys::quietMode));
    waitForUnmute();
    EXPECT_FALSE(controller->lastReturn().isEmpty());
    EXPECT_EQ(controller->lastReturn().seconds(), 600);

    EXPECT_TRUE(notch->cards.isEmpty()) << "the card waits a moment";
    scheduler.advance(1.5);
    ASSERT_EQ(notch->cards.size(), 1);
    EXPECT_TRUE(notch->cards.constFirst().id.startsWith(u"away.return."_s));
    EXPECT_TRUE(notch->cards.constFirst().content.headline.startsWith(u"Claude finished at "_s));
    EXPECT_EQ(notch->cards.constFirst().content.context, u"web"_s);
    EXPECT_EQ(notch->cards.constFirst().duration, 120);
    EXPECT_FALSE(notch->alertHeld) << "unlocked by the user: counting at once";
    EXPECT_TRUE(history.constLast().startsWith(u"keepAwake.awaySummary Claude finished at"_s));

    // The details action opens the return page.
    notch->primaryRun();
    EXPECT_EQ(notch->details.constLast(), StepAway::returnDetailID);
}

TEST_F(AwayControllerTest, AfterUnlockChoices)
{
    for (const auto &[choice, expected] : {std::pair{AwayAfterUnlock::stop, QStringList{u"stopAll"_s}},
                                           std::pair{AwayAfterUnlock::keepOn, QStringList{u"startIndefinite"_s}}}) {
        keepAwake.calls.clear();
        keepAwake.state = {};
        settings->setValue(Keys::awayAfterUnlock, choice);
        stepAway();
        system().fireUnlocked();
        EXPECT_EQ(keepAwake.calls, expected);
    }
}

TEST_F(AwayControllerTest, InferredUnlockHoldsTheCardUntilInput)
{
    stepAway();
    controller->noteNeedsYou(u"s9"_s, u"Codex"_s, std::nullopt, std::nullopt);
    system().locked = false;
    system().idle = 500;
    scheduler.advance(60);
    EXPECT_FALSE(controller->isAway()) << "the minute check sees the session unlocked";
    scheduler.advance(1.5);
    ASSERT_EQ(notch->cards.size(), 1);
    EXPECT_EQ(notch->cards.constFirst().content.headline, u"Codex is waiting for your input."_s);
    EXPECT_FALSE(notch->alertHeld) << "a waiting card starts no presence watch";

    // Another period, now with nothing waiting: the card is held until input.
    stepAway();
    system().locked = false;
    scheduler.advance(60);
    scheduler.advance(1.5);
    ASSERT_EQ(notch->cards.size(), 2);
    EXPECT_TRUE(notch->alertHeld);
    scheduler.advance(4);
    EXPECT_TRUE(notch->alertHeld) << "old input does not count";
    system().idle = 0;
    scheduler.advance(2);
    EXPECT_FALSE(notch->alertHeld);
}

TEST_F(AwayControllerTest, ReturnCardRetriesThenGivesUp)
{
    stepAway();
    notch->refuseCards = true;
    system().fireUnlocked();
    scheduler.advance(1.5 + 3 * 5);
    EXPECT_TRUE(notch->cards.isEmpty());
    notch->refuseCards = false;
    scheduler.advance(30);
    EXPECT_TRUE(notch->cards.isEmpty()) << "six attempts in all";
    EXPECT_TRUE(history.constLast().startsWith(u"keepAwake.awaySummary"_s)) << "the history keeps the record";
}

TEST_F(AwayControllerTest, UnlockWhileLockingEndsWithoutSummary)
{
    keepAwake.state = {true, false, false};
    controller->begin(false, false);
    keepAwake.state = {false, false, false};
    system().fireUnlocked();
    EXPECT_FALSE(controller->isAway());
    scheduler.advance(5);
    EXPECT_TRUE(notch->cards.isEmpty());
    EXPECT_TRUE(keepAwake.calls.isEmpty()) << "nothing restored";
    EXPECT_TRUE(controller->lastReturn().isEmpty());
}

TEST_F(AwayControllerTest, EventsWhileAwayFollowTheSwitchesAndTheGate)
{
    EXPECT_FALSE(controller->mayForward(u"ai.stuck"_s, u"k"_s, start)) << "not away";
    stepAway();
    EXPECT_TRUE(controller->mayForward(u"ai.stuck"_s, u"k"_s, start));
    EXPECT_FALSE(controller->mayForward(u"ai.stuck"_s, u"k"_s, start.addSecs(10)));
    settings->setValue(Keys::awayForward(u"ai.finished"_s), false);
    EXPECT_FALSE(controller->mayForward(u"ai.finished"_s, u"k"_s, start));
    EXPECT_FALSE(controller->mayForward(u"messages.incoming"_s, u"k"_s, start));
    phone = false;
    EXPECT_FALSE(controller->mayForward(u"keepAwake.awayPhysical"_s, u"lid"_s, start));

    const auto row = controller->recordAway(u"ai.stuck"_s, u"Claude needs you"_s, QString(), start.addSecs(20));
    ASSERT_TRUE(row);
    controller->forwardToPhone(u"Claude needs you"_s, QString(), row);
    EXPECT_TRUE(controller->timeline().entries.at(*row).sent);

    // Work done with sleep-when-done releases the hold.
    keepAwake.workDone();
    EXPECT_FALSE(keepAwake.holding);
}

TEST_F(AwayControllerTest, CrashWhileAwayIsPutBackAtTheNextLaunch)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    auto disk = std::make_unique<FileUserDefaults>(home.path(), u"com.quendle.test"_s);
    build(*disk);
    stepAway();
    waitForMute();
    // Let the queued record write land, then "crash": nothing is flushed on the way out.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::sendPostedEvents();
    const QString file = disk->filePath();
    EXPECT_EQ(fileMode(file), 0600u);

    FileUserDefaults nextRun(home.path(), u"com.quendle.test"_s);
    ASSERT_TRUE(nextRun.data(StepAwaySilencer::recordKey)) << "the record is on disk without a clean quit";
    build(nextRun);
    EXPECT_TRUE(settings->value(Keys::quietMode));
    controller->restoreAtLaunch();
    EXPECT_FALSE(settings->value(Keys::quietMode));
    waitForUnmute();
    for (int i = 0; i < 50 && nextRun.data(StepAwaySilencer::recordKey); ++i) {
        QCoreApplication::sendPostedEvents();
        QThread::msleep(1);
    }
    EXPECT_FALSE(nextRun.data(StepAwaySilencer::recordKey));
}

TEST_F(AwayControllerTest, QuitWhileAwayPutsBackAtOnce)
{
    stepAway();
    waitForMute();
    controller->restoreForQuit();
    EXPECT_FALSE(keepAwake.lid);
    EXPECT_EQ(output().isMuted(u"speakers"_s), false) << "synchronously, before the process ends";
    EXPECT_FALSE(settings->value(Keys::quietMode));
}

TEST_F(AwayControllerTest, SummaryFollowsTheKindsAlertSettings)
{
    settings->setValue(Keys::alertInEars(u"keepAwake.awaySummary"_s), false);
    settings->setValue(Keys::alertNotify(u"keepAwake.awaySummary"_s), true);
    settings->setValue(Keys::alertPhone(u"keepAwake.awaySummary"_s), true);
    stepAway();
    // A loss still going on at the return is counted up to it.
    system().fireNetwork(false);
    NotchClock::setPinned(NotchClock::now().addSecs(125));
    system().fireUnlocked();
    scheduler.advance(10);
    EXPECT_TRUE(notch->cards.isEmpty()) << "no card with the ears off for the kind";
    EXPECT_EQ(history.constLast(), u"keepAwake.awaySummary Claude Code is still working."_s);
    ASSERT_EQ(sends.size(), 1);
    EXPECT_TRUE(sends.constFirst().direct) << "the summary goes straight to the phone";
    EXPECT_EQ(sends.constFirst().body, u"Away \u00b7 2 min"_s);
    EXPECT_EQ(controller->lastReturn().entries.constLast().sub, u"Offline 2 min in all"_s);
}
