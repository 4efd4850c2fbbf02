#include "Wembrel/events/QuietMode.h"

#include "FakeNotchAccess.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

class QuietModeTest : public ::testing::Test {
protected:
    double epoch(const QDateTime &date) const { return double(date.toMSecsSinceEpoch()) / 1000.0; }

    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakeNotchAccess notch;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    QuietMode quiet{settings, [this] { return &notch; }, [this] { return now; }};
};

} // namespace

TEST_F(QuietModeTest, TimedPeriodStoresItsEndAndShowsTheMoon)
{
    quiet.set(true, 3600);
    EXPECT_TRUE(settings.value(Keys::quietMode));
    EXPECT_EQ(settings.value(Keys::quietUntil), epoch(now) + 3600);
    ASSERT_FALSE(notch.posted.isEmpty());
    const Activity moon = notch.posted.last();
    EXPECT_EQ(moon.id, "events.quiet");
    EXPECT_EQ(moon.priority, 5);
    EXPECT_EQ(moon.left, EarContent::symbol("moon.fill"));
    EXPECT_EQ(moon.right, EarContent::text("Quiet"));
    EXPECT_FALSE(moon.expiresAt);
    EXPECT_TRUE(quiet.endPending());

    quiet.set(true);
    EXPECT_EQ(settings.value(Keys::quietUntil), 0.0) << "no duration: no end";
    EXPECT_FALSE(quiet.endPending());
}

TEST_F(QuietModeTest, AnEndThatPassedDuringSleepEndsQuietOnApply)
{
    quiet.set(true, 60);
    // The machine slept through the end: the monotonic timer has not fired yet.
    now = now.addSecs(3600);
    quiet.apply();
    EXPECT_FALSE(settings.value(Keys::quietMode));
    EXPECT_EQ(settings.value(Keys::quietUntil), 0.0);
    EXPECT_EQ(notch.removed.last(), "events.quiet");
    EXPECT_FALSE(quiet.endPending());
}

TEST_F(QuietModeTest, TheEndTimerTurnsQuietOffUnlessTheEndChanged)
{
    const double end = epoch(now) + 0.05;
    settings.setValue(Keys::quietMode, true);
    settings.setValue(Keys::quietUntil, end);
    quiet.apply();
    ASSERT_TRUE(quiet.endPending());
    now = now.addSecs(1);
    QElapsedTimer waited;
    waited.start();
    while (quiet.endPending() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(settings.value(Keys::quietMode));
    EXPECT_EQ(settings.value(Keys::quietUntil), 0.0);

    // Toggled off before the end: the timer is gone.
    quiet.set(true, 3600);
    quiet.toggle();
    EXPECT_FALSE(settings.value(Keys::quietMode));
    EXPECT_FALSE(quiet.endPending());
    quiet.toggle();
    EXPECT_TRUE(settings.value(Keys::quietMode));
    EXPECT_EQ(settings.value(Keys::quietUntil), 0.0);
}
