#include "process/TransientMessage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quendle;

namespace {
// Runs the main event loop for the given time.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

TEST(TransientMessage, ResetRunsOnceAfterTheNewestNote)
{
    TransientMessage message(0.1);
    int resets = 0;
    message.arm(QStringLiteral("copied"), [&] { ++resets; });
    spin(40);
    message.arm(QString(), [&] { resets += 10; }); // an empty text is still a note
    spin(80);
    EXPECT_EQ(resets, 0); // the first wait was restarted
    spin(200);
    EXPECT_EQ(resets, 10);
}

TEST(TransientMessage, NoMessageLeavesThePendingResetAlone)
{
    int resets = 0;
    {
        TransientMessage message(0.05);
        message.arm(QStringLiteral("stopped"), [&] { ++resets; });
        message.arm(std::nullopt, [&] { resets += 10; });
    } // released: the pending reset still runs
    spin(200);
    EXPECT_EQ(resets, 1);
}
