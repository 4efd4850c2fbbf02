#include "Wembrel/notch/NotchScheduler.h"

#include "FakeNotchScheduler.h"

#include <QEventLoop>

#include <gtest/gtest.h>

namespace quendle {

TEST(NotchSchedulerTest, CancelledTaskNeverRunsAndDroppedSchedulerRunsNothing)
{
    QStringList ran;
    QEventLoop loop;
    {
        QtNotchScheduler dropped;
        dropped.after(0, [&] { ran << QStringLiteral("dropped"); });
    }
    QtNotchScheduler scheduler;
    NotchTaskHandle cancelled = scheduler.after(0, [&] { ran << QStringLiteral("cancelled"); });
    cancelled->cancel();
    scheduler.after(0, [&] {
        ran << QStringLiteral("kept");
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(ran, QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(cancelled->isCancelled());
}

TEST(NotchSchedulerTest, EveryRepeatsUntilCancelledOrDropped)
{
    NotchClock::setPinned(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    FakeNotchScheduler scheduler;
    int ticks = 0;
    NotchTaskHandle loop = scheduler.every(5, [&] { ++ticks; });
    scheduler.advance(4);
    EXPECT_EQ(ticks, 0) << "the first run is one period away";
    scheduler.advance(11);
    EXPECT_EQ(ticks, 3);
    loop->cancel();
    EXPECT_TRUE(loop->isCancelled());
    scheduler.advance(30);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scheduler.pending(), 0);

    // Cancelled from inside its own run: no tick after it.
    int inner = 0;
    NotchTaskHandle self;
    self = scheduler.every(1, [&] {
        if (++inner == 2)
            self->cancel();
    });
    scheduler.advance(10);
    EXPECT_EQ(inner, 2);

    // Nobody holds the handle: the loop ends.
    int dropped = 0;
    scheduler.every(1, [&] { ++dropped; });
    scheduler.advance(5);
    EXPECT_EQ(dropped, 0);
    NotchClock::setPinned(std::nullopt);

    // The real scheduler, on its timers.
    QtNotchScheduler real;
    QEventLoop wait;
    int runs = 0;
    NotchTaskHandle realLoop;
    realLoop = real.every(0.001, [&] {
        if (++runs == 3) {
            realLoop->cancel();
            real.after(0.05, [&] { wait.quit(); });
        }
    });
    wait.exec();
    EXPECT_EQ(runs, 3);
}

} // namespace quendle
