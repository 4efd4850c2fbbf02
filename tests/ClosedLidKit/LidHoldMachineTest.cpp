#include "ClosedLidKit/LidHoldMachine.h"

#include "FakeLidHoldPlatform.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime machineT0(QDate(2026, 3, 1), QTime(22, 0), Qt::UTC);

struct LidHoldMachineTest : ::testing::Test {
    FakeLidHoldPlatform platform;
    LidHoldMachine machine{platform};

    ClosedLidHelperStatus holdAt(qint64 seconds, qint64 by, LidHoldTerms terms = LidHoldTerms(300, 3600, 20))
    {
        machine.connected(by);
        return machine.hold(terms, by, machineT0.addSecs(seconds));
    }
};

TEST_F(LidHoldMachineTest, HoldTurnsSleepOffAndRecordsTheEarlierSetting)
{
    const auto s = holdAt(0, 1);
    EXPECT_TRUE(s.ok);
    EXPECT_TRUE(s.holding);
    EXPECT_TRUE(s.sleepDisabled);
    EXPECT_EQ(s.leftByUs, false);
    EXPECT_EQ(s.hold, (LidHold{machineT0, machineT0.addSecs(300), machineT0.addSecs(3600), 300, 20}));
    EXPECT_EQ(platform.marker, false);
    EXPECT_EQ(machine.owner(), 1);
    EXPECT_FALSE(machine.idle());
}

TEST_F(LidHoldMachineTest, ALaterHoldByAnotherClientMergesAndTakesOver)
{
    holdAt(0, 1);
    const auto s = holdAt(600, 2, LidHoldTerms(900, 28800, 10));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.hold, (LidHold{machineT0, machineT0.addSecs(1500), machineT0.addSecs(3600), 900, 10}));
    EXPECT_EQ(machine.owner(), 2);

    EXPECT_EQ(machine.renew(1, machineT0.addSecs(700)).message, QStringLiteral("No hold to renew"));
    EXPECT_TRUE(machine.renew(2, machineT0.addSecs(3000)).ok);
    EXPECT_EQ(machine.activeHold()->leaseUntil, machineT0.addSecs(3600));

    machine.disconnected(1);
    EXPECT_TRUE(machine.activeHold());
    EXPECT_EQ(machine.clients(), QSet<qint64>{2});

    machine.disconnected(2);
    EXPECT_FALSE(machine.activeHold());
    EXPECT_EQ(machine.lastStop(), LidStopReason::connectionLost);
    EXPECT_FALSE(platform.sleepOff);
    EXPECT_FALSE(platform.marker);
    EXPECT_EQ(platform.sleepRequests, 1);
    EXPECT_TRUE(platform.lines.contains(QStringLiteral("client went away: restoring sleep")));
    EXPECT_TRUE(machine.idle());
}

TEST_F(LidHoldMachineTest, RefusalsLeaveEverythingAsItWas)
{
    struct Case {
        const char *name;
        std::function<void(FakeLidHoldPlatform &)> setUp;
        QString message;
    };
    const Case cases[] = {
        {"battery below the floor", [](FakeLidHoldPlatform &p) { p.batteryReading = LidBattery{19, false, true}; },
         QStringLiteral("Refused: battery")},
        {"critically hot", [](FakeLidHoldPlatform &p) { p.thermalLevel = ThermalLevel::critical; },
         QStringLiteral("Refused: thermal")},
        {"marker cannot be written", [](FakeLidHoldPlatform &p) { p.markerWritable = false; },
         QStringLiteral("Refused: couldn't record the hold")},
    };
    for (const Case &c : cases) {
        FakeLidHoldPlatform p;
        c.setUp(p);
        LidHoldMachine m(p);
        const auto s = m.hold(LidHoldTerms(300, 3600, 20), 1, machineT0);
        EXPECT_FALSE(s.ok) << c.name;
        EXPECT_EQ(s.message, c.message) << c.name;
        EXPECT_FALSE(s.holding) << c.name;
        EXPECT_FALSE(p.sleepOff) << c.name;
        EXPECT_FALSE(p.marker) << c.name;
        EXPECT_FALSE(m.lastStop()) << c.name;
    }

    // A refused extension keeps the running hold unchanged.
    holdAt(0, 1);
    const LidHold before = *machine.activeHold();
    platform.thermalLevel = ThermalLevel::critical;
    EXPECT_EQ(holdAt(60, 2).message, QStringLiteral("Refused: thermal"));
    EXPECT_EQ(machine.activeHold(), before);
    EXPECT_EQ(machine.owner(), 1);
}

TEST_F(LidHoldMachineTest, ASettingTheSystemRejectsStopsWithFailed)
{
    platform.reportsOffAfterSet = false;
    const auto s = holdAt(0, 1);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, QStringLiteral("The system didn't accept the setting"));
    EXPECT_EQ(s.lastStop, LidStopReason::failed);
    EXPECT_FALSE(s.holding);
    EXPECT_FALSE(platform.marker);
}

TEST_F(LidHoldMachineTest, ChecksStopForHeatTheLeaseAndTheDeadline)
{
    holdAt(0, 1);
    EXPECT_FALSE(machine.check(machineT0.addSecs(299)));
    platform.thermalLevel = ThermalLevel::critical;
    EXPECT_EQ(machine.check(machineT0.addSecs(10)), LidStopReason::thermal);
    EXPECT_EQ(machine.status().lastStop, LidStopReason::thermal);
    EXPECT_TRUE(platform.lines.contains(QStringLiteral("stopping: thermal")));

    platform.thermalLevel = ThermalLevel::nominal;
    holdAt(0, 1);
    EXPECT_EQ(machine.check(machineT0.addSecs(300)), LidStopReason::leaseLapsed);
    holdAt(0, 1, LidHoldTerms(900, 60, 5));
    EXPECT_EQ(machine.check(machineT0.addSecs(60)), LidStopReason::deadline);
    EXPECT_FALSE(machine.check(machineT0.addSecs(61)));
}

TEST_F(LidHoldMachineTest, SleepAlreadyOffBeforeTheHoldIsLeftOff)
{
    platform.sleepOff = true;
    holdAt(0, 1);
    EXPECT_EQ(platform.marker, true);
    EXPECT_EQ(machine.status().leftByUs, false);
    EXPECT_TRUE(machine.release().ok);
    EXPECT_TRUE(platform.sleepOff);
    EXPECT_FALSE(platform.marker);
    EXPECT_EQ(platform.sleepRequests, 0);
}

TEST_F(LidHoldMachineTest, AFailedRestoreIsLeftBehindAndRetried)
{
    holdAt(0, 1);
    platform.acceptChanges = false;
    machine.disconnected(1);
    EXPECT_TRUE(platform.lines.contains(QStringLiteral("couldn't restore sleep")));
    EXPECT_TRUE(machine.needsRetry());
    EXPECT_FALSE(machine.idle());
    const auto s = machine.status();
    EXPECT_EQ(s.leftByUs, true);
    EXPECT_TRUE(s.sleepDisabled);

    machine.retryRestore();
    EXPECT_TRUE(machine.needsRetry());
    platform.acceptChanges = true;
    machine.retryRestore();
    EXPECT_FALSE(machine.needsRetry());
    EXPECT_FALSE(platform.sleepOff);
    EXPECT_EQ(machine.lastStop(), LidStopReason::connectionLost);
    EXPECT_EQ(platform.sleepRequests, 0);
}

TEST_F(LidHoldMachineTest, ReleaseAndAllowSleep)
{
    EXPECT_EQ(machine.release(), (ClosedLidHelperStatus{5, true, false, false, std::nullopt, std::nullopt,
                                                        QStringLiteral("Nothing of ours to release"), false}));

    // Left behind: release puts sleep back and keeps the last stop.
    platform.marker = false;
    platform.sleepOff = true;
    const auto released = machine.release();
    EXPECT_TRUE(released.ok);
    EXPECT_FALSE(released.message);
    EXPECT_FALSE(platform.sleepOff);
    EXPECT_FALSE(platform.marker);
    EXPECT_FALSE(machine.lastStop());
    EXPECT_EQ(platform.sleepRequests, 1);

    holdAt(0, 1);
    EXPECT_EQ(machine.allowSleep().message, QStringLiteral("Quendle is keeping the computer awake"));
    EXPECT_TRUE(platform.sleepOff);
    EXPECT_TRUE(machine.release().ok);
    EXPECT_EQ(machine.lastStop(), LidStopReason::released);

    // Sleep turned off before our hold is still turned back on by allow sleep.
    platform.sleepOff = true;
    platform.marker = true;
    EXPECT_TRUE(machine.allowSleep().ok);
    EXPECT_FALSE(platform.sleepOff);
    EXPECT_FALSE(platform.marker);
    EXPECT_TRUE(platform.lines.contains(QStringLiteral("sleep turned back on (allow sleep)")));

    platform.sleepOff = true;
    platform.acceptChanges = false;
    EXPECT_EQ(machine.allowSleep().message, QStringLiteral("The system didn't accept the setting"));
}

TEST_F(LidHoldMachineTest, StartAndShutdownPutSleepBackWithoutSleeping)
{
    machine.shutdown();
    EXPECT_FALSE(machine.lastStop());

    platform.marker = false;
    platform.sleepOff = true;
    machine.launchCleanup();
    EXPECT_EQ(machine.lastStop(), LidStopReason::launchCleanup);
    EXPECT_FALSE(platform.sleepOff);
    EXPECT_TRUE(platform.lines.contains(QStringLiteral("found a hold left behind: restoring sleep")));

    holdAt(0, 1);
    machine.shutdown();
    EXPECT_EQ(machine.lastStop(), LidStopReason::shutdown);
    EXPECT_FALSE(platform.sleepOff);
    EXPECT_FALSE(platform.marker);
    EXPECT_EQ(platform.sleepRequests, 0);
}

} // namespace
} // namespace quendle
