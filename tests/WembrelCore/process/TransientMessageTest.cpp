#include "WembrelCore/process/TransientMessage.h"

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

TEST(TransientMessage, ANewerNoteReplacesThePendingReset)
{
    TransientMessage message(0.05);
    int first = 0;
    int second = 0;
    message.arm(QStringLiteral("copied"), [&] { ++first; });
    message.arm(QString(), [&] { ++second; }); // an empty text is still a note
    spin(300);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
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
