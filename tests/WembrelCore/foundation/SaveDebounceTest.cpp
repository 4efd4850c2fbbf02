#include "WembrelCore/foundation/SaveDebounce.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(SaveDebounce, WaitsForQuietButNeverPastTheLongestDelay)
{
    const QDateTime t0(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
    SaveDebounce debounce(2000, 10000);
    // A change every 1.5 s: the quiet period never comes, the longest delay does.
    const struct {
        qint64 atMs;
        qint64 wait;
    } steps[] = {{0, 2000}, {1500, 2000}, {7500, 2000}, {9000, 1000}, {10000, 0}, {12000, 0}};
    for (const auto &step : steps)
        EXPECT_EQ(debounce.changed(t0.addMSecs(step.atMs)), step.wait) << step.atMs;

    // After a save the next change starts a new wait.
    debounce.saved();
    EXPECT_EQ(debounce.changed(t0.addMSecs(20000)), 2000);
    EXPECT_EQ(debounce.changed(t0.addMSecs(29500)), 500);
    // A clock set back does not stretch the wait.
    EXPECT_EQ(debounce.changed(t0), 2000);
}
