#include "Wembrel/notch/NotchScheduler.h"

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

} // namespace quendle
