#include "WembrelClosedLidHelper/HoldController.h"

#include "FakeLidHoldPlatform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace quendle {
namespace {

using ClosedLidHelperProtocol::Call;
using ClosedLidHelperProtocol::Request;

struct HoldControllerTest : ::testing::Test {
    FakeLidHoldPlatform platform;
    int exits = 0;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    HoldController controller{platform, HoldController::Options{[this] { return now; }, 15000, 20000, [this] { ++exits; }}};
};

TEST_F(HoldControllerTest, NumbersConnectionsAndChecksOnlyWhileNeeded)
{
    EXPECT_EQ(controller.nextConnectionID(), 1);
    EXPECT_EQ(controller.nextConnectionID(), 2);

    controller.start();
    EXPECT_FALSE(controller.checking());
    controller.connected(1);
    EXPECT_TRUE(controller.perform(Request{Call::hold, 5, 10, 1}, 1).ok);
    EXPECT_EQ(controller.machine().activeHold()->leaseSeconds, 30);
    EXPECT_TRUE(controller.checking());

    // A restore that keeps failing keeps the check running and the process alive.
    platform.acceptChanges = false;
    controller.perform(Request{Call::release}, 1);
    EXPECT_TRUE(controller.machine().needsRetry());
    EXPECT_TRUE(controller.checking());
    platform.acceptChanges = true;
    controller.tick();
    EXPECT_FALSE(controller.machine().needsRetry());
    EXPECT_FALSE(controller.checking());

    // The next tick past the lease stops the hold.
    controller.perform(Request{Call::hold, 30, 3600, 5}, 1);
    now = now.addSecs(30);
    controller.tick();
    EXPECT_EQ(controller.machine().lastStop(), LidStopReason::leaseLapsed);
    EXPECT_FALSE(controller.checking());
}

TEST_F(HoldControllerTest, DisconnectionIsHandledOnTheNextTurnOfTheLoop)
{
    controller.start();
    controller.connected(7);
    controller.perform(Request{Call::hold, 900, 3600, 5}, 7);
    controller.disconnected(7);
    EXPECT_TRUE(controller.machine().activeHold());
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller.machine().activeHold());
    EXPECT_EQ(controller.machine().lastStop(), LidStopReason::connectionLost);
    EXPECT_TRUE(controller.machine().idle());
}

TEST_F(HoldControllerTest, ExitsOnlyWhenIdle)
{
    HoldController quick(platform, HoldController::Options{[this] { return now; }, 15000, 0, [this] { ++exits; }});
    quick.start();
    quick.connected(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 0);
    quick.disconnected(1);
    const QDeadlineTimer deadline(10000);
    while (exits == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace quendle
