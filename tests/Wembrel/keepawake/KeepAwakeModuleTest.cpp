#include "KeepAwakeModuleFixture.h"

#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/FeatureModules.h"
#include "Wembrel/stepaway/StepAwayFeature.h"
#include "WembrelCore/keepawake/SavedKeepAwake.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/ProcessStamp.h"

using namespace quendle;

namespace {

Workload keepAwakeTestBuild()
{
    Workload w;
    w.pid = 4242;
    w.label = QStringLiteral("cargo");
    w.kind = WorkloadKind::build;
    w.cpu = 50;
    return w;
}

} // namespace

TEST_F(KeepAwakeModuleTest, NothingHappensBeforeTheModuleStarts)
{
    make();
    module->startSession(KeepAwakeMode::duration(900), start);
    EXPECT_FALSE(module->session());
    EXPECT_TRUE(module->log().entries.isEmpty());
    EXPECT_FALSE(settings->hasValue(Keys::keepAwakeSaved));
    EXPECT_TRUE(assertions().log.isEmpty());
}

TEST_F(KeepAwakeModuleTest, FirstLaunchTurnsAutomaticModeOnWithoutStoringAChoice)
{
    started();
    EXPECT_EQ(module->choice(), LidChoice::sleepWhenDone);
    EXPECT_TRUE(module->autoEnabled());
    EXPECT_EQ(module->helper(), HelperState::notInstalled);
    EXPECT_FALSE(settings->hasValue(Keys::keepAwakeLidChoice));
    EXPECT_TRUE(platform.fakeSleepEvents().started);
}

TEST_F(KeepAwakeModuleTest, AnOlderAutomaticSwitchOffBecomesSleepNormally)
{
    settings->setValue(Keys::keepAwakeAutoEnabled, false);
    started();
    EXPECT_EQ(settings->value(Keys::keepAwakeLidChoice), LidChoice::sleepNormally);
    EXPECT_FALSE(module->autoEnabled());
}

TEST_F(KeepAwakeModuleTest, ATimedSessionHoldsAnAssertionUntilItRunsOut)
{
    settings->setValue(Keys::moduleShowsEars(KeepAwakeModule::moduleID), true);
    started();
    module->startSession(KeepAwakeMode::duration(900), start);
    ASSERT_TRUE(module->session());
    EXPECT_NE(module->assertionKind(), AssertionKind::none);
    EXPECT_EQ(assertions().held.size(), 1);
    EXPECT_EQ(assertions().held.begin()->name, QStringLiteral("Quendle Keep Awake"));
    EXPECT_TRUE(settings->value(Keys::keepAwakeSaved).has_value());
    EXPECT_EQ(module->tickInterval(), 1.0);
    ASSERT_FALSE(notch.posted.isEmpty());
    EXPECT_EQ(notch.posted.last().id, KeepAwakeModule::earID);
    EXPECT_TRUE(logEvents().last().startsWith(QStringLiteral("started manual ")));

    scheduler.advance(899);
    EXPECT_TRUE(module->session());
    scheduler.advance(1);
    EXPECT_FALSE(module->session());
    EXPECT_EQ(events.kinds.count(QStringLiteral("keepAwake.ended")), 1);
    EXPECT_EQ(logEvents().last(), QStringLiteral("stopped ended"));
    EXPECT_TRUE(assertions().held.isEmpty());
    EXPECT_EQ(module->assertionKind(), AssertionKind::none);
    EXPECT_FALSE(settings->value(Keys::keepAwakeSaved).has_value());

    // Ended once: later ticks repeat nothing.
    scheduler.advance(120);
    EXPECT_EQ(events.kinds.count(QStringLiteral("keepAwake.ended")), 1);
    EXPECT_EQ(logEvents().count(QStringLiteral("stopped ended")), 1);
}

TEST_F(KeepAwakeModuleTest, AnOpenEndedSessionRunsUntilStopped)
{
    started();
    module->startSession(KeepAwakeMode::indefinite(), start);
    EXPECT_EQ(module->tickInterval(), 30.0);
    scheduler.advance(6 * 3600);
    ASSERT_TRUE(module->session());
    EXPECT_EQ(assertions().held.size(), 1);

    // Replacing logs a second start; stopping logs one stop.
    module->startSession(KeepAwakeMode::indefinite(), NotchClock::now());
    module->stopSession();
    module->stopSession();
    EXPECT_EQ(logEvents().count(QStringLiteral("stopped manual")), 1);
    EXPECT_EQ(logEvents().filter(QStringLiteral("started manual")).size(), 2);
    EXPECT_TRUE(assertions().held.isEmpty());
    EXPECT_FALSE(settings->value(Keys::keepAwakeSaved).has_value());
}

TEST_F(KeepAwakeModuleTest, ARefusedAssertionEndsTheSessionWithAMessage)
{
    started();
    assertions().refuse = true;
    module->startSession(KeepAwakeMode::indefinite(), start);
    EXPECT_FALSE(module->session());
    EXPECT_EQ(module->assertionKind(), AssertionKind::none);
    EXPECT_EQ(module->lastMessage(), QStringLiteral("The system refused to keep the computer awake."));
}

TEST_F(KeepAwakeModuleTest, ATimedSessionResumesAfterARestartAndAnOpenEndedOneOnlyWithinTheWindow)
{
    const QDateTime begun = start.addSecs(-20 * 60);
    settings->setValue(Keys::keepAwakeSaved,
                       SavedKeepAwake::make(KeepAwakeSession{KeepAwakeMode::duration(3600), begun},
                                            ProcessStamp::current(begun)));
    started();
    ASSERT_TRUE(module->session());
    EXPECT_EQ(module->session()->startedAt, begun);
    EXPECT_TRUE(logEvents().last().startsWith(QStringLiteral("started manual")));
    scheduler.advance(40 * 60);
    EXPECT_FALSE(module->session());
    module.reset();

    // An open-ended session after a clean quit more than two minutes ago stays ended.
    const QDateTime savedAt = NotchClock::now().addSecs(-300);
    settings->setValue(Keys::keepAwakeSaved, SavedKeepAwake::make(KeepAwakeSession{KeepAwakeMode::indefinite(), savedAt},
                                                                  ProcessStamp::current(savedAt)));
    settings->setValue(Keys::appQuit, std::optional<ProcessStamp>(ProcessStamp::current(savedAt.addSecs(10))));
    started();
    EXPECT_FALSE(module->session());
    EXPECT_FALSE(settings->value(Keys::keepAwakeSaved).has_value());
}

TEST_F(KeepAwakeModuleTest, AutomaticModeHoldsForWorkThenReleasesAfterTheGrace)
{
    started();
    int doneCalls = 0;
    QObject::connect(module.get(), &KeepAwakeModule::workFinished, [&doneCalls] { ++doneCalls; });

    module->autoPass({keepAwakeTestBuild()});
    EXPECT_TRUE(module->autoHolding());
    EXPECT_TRUE(module->ruleHolding());
    EXPECT_EQ(module->holderName(), QStringLiteral("cargo"));
    EXPECT_EQ(module->workGroups().value(QStringLiteral("cargo")), 1);
    EXPECT_EQ(logEvents().last(), QStringLiteral("autoHold agents and builds"));
    EXPECT_EQ(assertions().held.size(), 1);

    // The scan finds nothing: the grace period starts, the hold winds down.
    scheduler.advance(10);
    drain();
    ASSERT_TRUE(module->autoGraceUntil());
    EXPECT_EQ(*module->autoGraceUntil(), start.addSecs(10 + 180));
    EXPECT_TRUE(module->autoHolding());
    EXPECT_FALSE(module->ruleHolding());

    scheduler.advance(180);
    drain();
    EXPECT_FALSE(module->autoHolding());
    EXPECT_TRUE(assertions().held.isEmpty());
    // The release is logged first; the work's end after it, dated before the grace.
    EXPECT_EQ(logEvents().mid(logEvents().size() - 2),
              (QStringList{QStringLiteral("autoRelease no rule matches"), QStringLiteral("workDone cargo")}));
    EXPECT_EQ(module->log().entries.last().date, start.addSecs(10));
    EXPECT_EQ(doneCalls, 1);
    // A short run with the lid open: only a quiet record, no event.
    EXPECT_EQ(alertHistory.recorded, QStringList { QStringLiteral("keepAwake.workDone") });
    EXPECT_FALSE(events.kinds.contains(QStringLiteral("keepAwake.workDone")));
}

TEST_F(KeepAwakeModuleTest, GraceSettingIsClamped)
{
    const QList<std::pair<qint64, double>> cases{{0, 30}, {30, 30}, {31, 31}, {5000, 1800}};
    for (const auto &[stored, expected] : cases) {
        settings->setValue(Keys::keepAwakeGraceSeconds, stored);
        started();
        EXPECT_EQ(module->grace(), expected) << stored;
        module.reset();
    }
}

TEST_F(KeepAwakeModuleTest, LowBatteryStopsAStayHold)
{
    started();
    helperReady();
    module->setLidChoice(LidChoice::stayAwake);
    ASSERT_TRUE(module->stay());
    EXPECT_EQ(module->stay()->deadline, start.addSecs(8 * 3600));
    EXPECT_EQ(logEvents().last(), QStringLiteral("started stay awake"));
    EXPECT_EQ(helper().nextName(), QStringLiteral("hold"));

    onBattery(14, false);
    module->checkThermal();
    ASSERT_TRUE(module->stopped());
    EXPECT_EQ(module->stopped()->cause, StopCause::fromGuardrail(StopReason::battery, 14));
    EXPECT_FALSE(module->stay());
    EXPECT_TRUE(module->leaseBlocked());
    EXPECT_TRUE(logEvents().contains(QStringLiteral("guardrail battery")));
    EXPECT_TRUE(events.kinds.contains(QStringLiteral("keepAwake.battery")));
    EXPECT_TRUE(events.texts.contains(
        QStringLiteral("Keep awake stopped|Keep awake stopped at 14% so your computer can sleep safely.")));

    // Still unsafe: resuming with stay-awake chosen starts a hold that stops again at once.
    const qsizetype stopsBefore = events.kinds.count(QStringLiteral("keepAwake.battery"));
    module->resume();
    EXPECT_FALSE(module->stay());
    EXPECT_EQ(events.kinds.count(QStringLiteral("keepAwake.battery")), stopsBefore + 1);
}

TEST_F(KeepAwakeModuleTest, CriticalHeatStopsTheLidLeaseOfTheAutomaticHold)
{
    started();
    helperReady();
    module->autoPass({keepAwakeTestBuild()});
    ASSERT_EQ(helper().nextName(), QStringLiteral("hold"));
    EXPECT_EQ(helper().pending.first().lease, 900);
    EXPECT_EQ(helper().pending.first().floor, 15);
    helper().answer(FakeClosedLidHelperClient::reply(true, true));
    EXPECT_TRUE(module->leaseHeld());
    EXPECT_EQ(logEvents().last(), QStringLiteral("closedLidOn closed lid"));

    // Serious heat warns once; critical stops the lid hold.
    platform.fakeSleepEvents().thermal = 2;
    module->checkThermal();
    module->checkThermal();
    EXPECT_EQ(events.kinds.count(QStringLiteral("keepAwake.thermal")), 1);
    EXPECT_FALSE(module->stopped());
    platform.fakeSleepEvents().thermal = 3;
    scheduler.advance(10);
    ASSERT_TRUE(module->stopped());
    EXPECT_EQ(module->stopped()->cause, StopCause{StopCause::Thermal{}});
    EXPECT_FALSE(module->leaseHeld());
    EXPECT_FALSE(module->leaseWanted());
    EXPECT_EQ(helper().nextName(), QStringLiteral("release"));
    EXPECT_TRUE(logEvents().contains(QStringLiteral("closedLidOff closed lid")));
}

TEST_F(KeepAwakeModuleTest, ClosingTheLidWithoutTheHelperOnlyLogsIt)
{
    started();
    module->autoPass({keepAwakeTestBuild()});
    platform.fakeSleepEvents().handlers.lidChanged(true);
    EXPECT_TRUE(module->lidIsClosed());
    EXPECT_EQ(logEvents().last(), QStringLiteral("lidClosed "));
    EXPECT_FALSE(helper().log.contains(QStringLiteral("hold")));
    // The same report again changes nothing.
    const qsizetype entries = module->log().entries.size();
    platform.fakeSleepEvents().handlers.lidChanged(true);
    EXPECT_EQ(module->log().entries.size(), entries);
}

TEST_F(KeepAwakeModuleTest, ClosingTheLidWithTheHelperKeepsTheLeaseAndRenewsIt)
{
    started();
    helperReady();
    module->autoPass({keepAwakeTestBuild()});
    helper().answer(FakeClosedLidHelperClient::reply(true, true));
    platform.fakeSleepEvents().handlers.lidChanged(true);
    EXPECT_EQ(logEvents().last(), QStringLiteral("lidClosed cargo"));
    EXPECT_TRUE(module->leaseHeld());

    // Every 300 s a renewal; a renewal refused while the daemon still holds drops the connection only.
    scheduler.advance(300);
    ASSERT_EQ(helper().nextName(), QStringLiteral("renew"));
    helper().answer(FakeClosedLidHelperClient::reply(true, true));
    scheduler.advance(300);
    ASSERT_EQ(helper().nextName(), QStringLiteral("renew"));
    helper().log.clear();
    helper().answer(FakeClosedLidHelperClient::reply(false, true));
    EXPECT_FALSE(module->leaseHeld());
    EXPECT_EQ(module->stopped()->cause, StopCause{StopCause::HelperFailed{}});
    EXPECT_FALSE(helper().log.contains(QStringLiteral("release")));
    EXPECT_TRUE(helper().log.contains(QStringLiteral("disconnect")));
}

TEST_F(KeepAwakeModuleTest, AHoldWithoutAnyReplyIsTriedThreeTimesThenStops)
{
    started();
    helperReady();
    module->setLidChoice(LidChoice::stayAwake);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(helper().nextName(), QStringLiteral("hold")) << attempt;
        helper().answer(std::nullopt);
        scheduler.advance(30);
    }
    EXPECT_EQ(helper().log.count(QStringLiteral("hold")), 3);
    EXPECT_EQ(module->helper(), HelperState::unreachable);
    ASSERT_TRUE(module->stopped());
    EXPECT_EQ(module->stopped()->cause, StopCause{StopCause::HelperFailed{}});
    EXPECT_TRUE(events.kinds.contains(QStringLiteral("keepAwake.ended")));
    EXPECT_TRUE(events.texts.contains(
        QStringLiteral("Keep awake stopped|The system didn't keep the lid-closed setting; your computer sleeps normally.")));
}

TEST_F(KeepAwakeModuleTest, LeaseRequestsReachTheDaemonInOrder)
{
    started();
    helperReady();
    module->setLidChoice(LidChoice::stayAwake);
    module->setLidChoice(LidChoice::sleepNormally);
    module->setLidChoice(LidChoice::stayAwake);
    // Only the first hold is asked; the release and the second hold wait for it.
    EXPECT_EQ(helper().log.filter(QStringLiteral("hold")).size() + helper().log.count(QStringLiteral("release")), 1);
    helper().answer(FakeClosedLidHelperClient::reply(true, true));
    // The release found the lease wanted again and did nothing; the second hold asks.
    EXPECT_EQ(helper().log.count(QStringLiteral("release")), 0);
    EXPECT_EQ(helper().nextName(), QStringLiteral("hold"));
}

TEST_F(KeepAwakeModuleTest, HelperStateFollowsTheDaemon)
{
    started();
    module->refreshHelper(true);
    EXPECT_EQ(module->helper(), HelperState::notInstalled);

    helper().installed = true;
    helper().valid = false;
    module->refreshHelper(true);
    EXPECT_EQ(module->helper(), HelperState::needsRepair);

    helper().valid = true;
    module->refreshHelper(true);
    ClosedLidHelperStatus older = FakeClosedLidHelperClient::reply(true, false, true);
    older.helperVersion = 4;
    helper().answer(older);
    EXPECT_EQ(module->helper(), HelperState::needsUpdate);
    EXPECT_TRUE(module->staleSleepDisabled());
    EXPECT_FALSE(module->staleIsOurs());

    module->refreshHelper(true);
    helper().answer(std::nullopt);
    EXPECT_EQ(module->helper(), HelperState::unreachable);
    // The probe asks again after 30 s.
    helper().log.clear();
    scheduler.advance(30);
    EXPECT_EQ(helper().log, QStringList{QStringLiteral("status")});
    helper().answer(FakeClosedLidHelperClient::reply(true, false));
    EXPECT_EQ(module->helper(), HelperState::ready);

    // A ready helper is asked again only after a minute unless forced.
    helper().log.clear();
    module->refreshHelper(false);
    EXPECT_TRUE(helper().log.isEmpty());

    helper().identity = false;
    module->refreshHelper(true);
    EXPECT_EQ(module->helper(), HelperState::unreachable);
}

TEST_F(KeepAwakeModuleTest, InstallingAndRemovingTheHelper)
{
    started();
    prep.result = HelperInstallPrep::Result::unsignedBuild;
    module->installHelper();
    EXPECT_EQ(module->lastMessage(), QStringLiteral("This build isn't signed for the helper — install a release build."));
    EXPECT_TRUE(adminCommands.isEmpty());

    prep.result = HelperInstallPrep::Result::ready;
    prep.files = {QStringLiteral("/opt/quendle/helper"), QStringLiteral("/opt/quendle/a.service"),
                  QStringLiteral("/opt/quendle/a.socket")};
    prep.binarySHA256 = prep.serviceSHA256 = prep.socketSHA256 = QString(64, u'a');
    module->installHelper();
    EXPECT_EQ(module->helper(), HelperState::installing);
    ASSERT_EQ(adminCommands.size(), 1);
    module->installHelper();
    EXPECT_EQ(adminCommands.size(), 1);
    adminDone({{AdminRunner::Outcome::failed, QStringLiteral("no polkit agent")}, {}});
    EXPECT_EQ(module->helper(), HelperState::notInstalled);
    EXPECT_EQ(module->lastMessage(), QStringLiteral("Couldn't add the helper: no polkit agent"));

    // A removal cancelled at the password prompt leaves the helper as it was.
    helperReady();
    module->removeHelper();
    EXPECT_EQ(module->helper(), HelperState::installing);
    ASSERT_EQ(helper().nextName(), QStringLiteral("release"));
    helper().answer(std::nullopt);
    ASSERT_EQ(adminCommands.size(), 2);
    adminDone({{AdminRunner::Outcome::cancelled, {}}, {}});
    EXPECT_EQ(module->helper(), HelperState::ready);
}

TEST_F(KeepAwakeModuleTest, StepAwayOverridesTheLidChoice)
{
    started();
    helperReady();
    module->setLidChoice(LidChoice::stayAwake);
    module->setStepAwayLid(true);
    const KeepAwakeInputs in = module->inputs();
    EXPECT_EQ(in.choice, LidChoice::sleepWhenDone);
    EXPECT_FALSE(in.stay);
    EXPECT_TRUE(module->stay());

    module->setStepAwayLid(false);
    module->setLidChoice(LidChoice::sleepNormally);
    module->setAwayHolding(true);
    EXPECT_TRUE(module->autoEnabled());
    module->setAwayHolding(false);
    EXPECT_FALSE(module->autoEnabled());
}

TEST_F(KeepAwakeModuleTest, StopAllEndsEverythingAndTearDownReleasesIt)
{
    started();
    module->startSession(KeepAwakeMode::indefinite(), start);
    module->stopAll();
    EXPECT_FALSE(module->session());
    EXPECT_EQ(module->choice(), LidChoice::sleepNormally);
    EXPECT_FALSE(module->autoEnabled());
    EXPECT_EQ(module->lastMessage(), QStringLiteral("Sleep allowed."));

    module->startSession(KeepAwakeMode::indefinite(), start);
    module->stop();
    EXPECT_TRUE(assertions().held.isEmpty());
    EXPECT_FALSE(platform.fakeSleepEvents().started);
    EXPECT_TRUE(notch.removed.contains(KeepAwakeModule::earID));
    EXPECT_FALSE(module->isRunning());
    // Nothing wakes up afterwards.
    const qsizetype posted = notch.posted.size();
    scheduler.advance(3600);
    EXPECT_EQ(notch.posted.size(), posted);
    EXPECT_TRUE(helper().log.isEmpty());
}

TEST_F(KeepAwakeModuleTest, TheLogSurvivesARestartAndADamagedFileIsSetAside)
{
    started();
    module->startSession(KeepAwakeMode::indefinite(), start);
    module->stopSession();
    module->stop();
    module.reset();
    // The writes run on the log queue; wait until the file holds the last one.
    const QString path = data.path() + QStringLiteral("/keepawake-log.json");
    for (int i = 0; i < 500 && KeepAwakeLogFile::load(path).log.entries.size() < 2; ++i)
        QThread::msleep(10);
    started();
    EXPECT_TRUE(logEvents().contains(QStringLiteral("stopped manual")));
    module.reset();

    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{not json");
    damaged.close();
    started();
    EXPECT_TRUE(module->log().entries.isEmpty());
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("keepawake-log*.corrupt*")}).size(), 1);
}

TEST_F(KeepAwakeModuleTest, PaletteListsSessionsLidChoicesAndStops)
{
    make();
    QStringList ids;
    for (const PaletteAction &a : module->paletteActions())
        ids.append(a.item.id);
    EXPECT_EQ(ids,
        (QStringList { "keepAwake.900", "keepAwake.1800", "keepAwake.3600", "keepAwake.7200",
            "keepAwake.lid.sleepNormally", "keepAwake.lid.sleepWhenDone", "keepAwake.lid.stayAwake", "keepAwake.indef",
            "keepAwake.radar", "keepAwake.off" }));
    // Composed into the app, the module brings Step away, offers it to other
    // features, and its quick entry joins the palette.
    ViewContext views;
    views.settings = settings.get();
    views.context = context.get();
    ModuleContributions contributions(views);
    module->contribute(contributions);
    EXPECT_EQ(module->paletteActions().last().item.id, QStringLiteral("keepAwake.stepAway"));
    EXPECT_EQ(context->services().find<StepAwayService>(), module->stepAway());
    EXPECT_NE(contributions.page(QStringLiteral("keepAwake.stepAway")), nullptr);
}

TEST(KeepAwakeRegistration, TheAppBuildsTheRealModule)
{
    const auto modules = AppEnvironment::makeModules(featureModules());
    const auto found = std::find_if(modules.begin(), modules.end(), [](const auto &m) {
        return m->descriptor().id == KeepAwakeModule::moduleID;
    });
    ASSERT_NE(found, modules.end());
    EXPECT_NE(dynamic_cast<KeepAwakeModule *>(found->get()), nullptr);
}

TEST_F(KeepAwakeModuleTest, WorkDoneIsShownOnlyWhenItMatters)
{
    struct Case {
        const char *name;
        bool lidClosed;
        bool agentJustFinished;
        bool expectEvent;
        bool expectRecord;
    };
    const QList<Case> cases{
        {"lid open, short run", false, false, false, true},
        {"lid closed", true, false, true, false},
        {"lid closed, the agent's own alert just said so", true, true, false, true},
    };
    for (const Case &c : cases) {
        events.kinds.clear();
        alertHistory.recorded.clear();
        started();
        alertHistory.last = [&c](const QString &kind) -> std::optional<QDateTime> {
            if (c.agentJustFinished && kind == QStringLiteral("ai.finished"))
                return NotchClock::now().addSecs(-5);
            return std::nullopt;
        };
        if (c.lidClosed)
            platform.fakeSleepEvents().handlers.lidChanged(true);
        module->autoPass({keepAwakeTestBuild()});
        scheduler.advance(10);
        drain();
        scheduler.advance(200);
        drain();
        EXPECT_TRUE(logEvents().contains(QStringLiteral("workDone cargo"))) << c.name;
        EXPECT_EQ(events.kinds.contains(QStringLiteral("keepAwake.workDone")), c.expectEvent) << c.name;
        EXPECT_EQ(!alertHistory.recorded.isEmpty(), c.expectRecord) << c.name;
        module.reset();
        NotchClock::setPinned(start);
    }
}
