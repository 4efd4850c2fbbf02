#include "WembrelCore/timers/QuickTimer.h"

#include "WembrelCore/foundation/ReferenceDate.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace quendle;

namespace {
const QDateTime t0 = ReferenceDate::fromSecondsSinceEpoch(800'000'000);

QuickTimer running(double endsIn)
{
    return {25, t0, Countdown{"25 min", 1500, t0.addMSecs(qint64(endsIn * 1000)), std::nullopt}};
}
} // namespace

TEST(QuickTimer, ResumesOnlyWhileDue)
{
    const QuickTimer paused{25, t0, Countdown{"25 min", 1500, std::nullopt, 600}};
    EXPECT_EQ(paused.resumed(t0.addDays(30)), paused);
    EXPECT_EQ(running(10).resumed(t0.addSecs(9)), running(10));
    EXPECT_EQ(running(10).resumed(t0.addSecs(10)), std::nullopt);
    EXPECT_EQ(running(10).resumed(t0.addSecs(11)), std::nullopt);
}

TEST(QuickTimer, JsonLeavesOutAbsentCountdownFields)
{
    const QuickTimer timer = running(1500);
    const QJsonObject json = timer.toJson();
    const QJsonObject countdown = json.value("countdown").toObject();
    EXPECT_EQ(json.value("startedAt").toDouble(), 800'000'000.0);
    EXPECT_EQ(countdown.value("endsAt").toDouble(), 800'001'500.0);
    EXPECT_FALSE(countdown.contains("pausedRemaining"));
    EXPECT_EQ(QuickTimer::fromJson(json), timer);

    const auto neither = QuickTimer::fromJson(QJsonDocument::fromJson(
        R"({"minutes":5,"startedAt":1,"countdown":{"label":"5 min","duration":300}})").object());
    ASSERT_TRUE(neither);
    EXPECT_FALSE(neither->countdown.endsAt);
    EXPECT_FALSE(neither->countdown.pausedRemaining);

    for (const char *bad : {R"({"startedAt":1,"countdown":{"label":"x","duration":1}})",
                            R"({"minutes":5,"startedAt":1,"countdown":{"label":"x"}})",
                            R"({"minutes":5,"startedAt":1,"countdown":{"label":"x","duration":1,"endsAt":"soon"}})",
                            R"({"minutes":5.5,"startedAt":1,"countdown":{"label":"x","duration":1}})"})
        EXPECT_FALSE(QuickTimer::fromJson(QJsonDocument::fromJson(bad).object())) << bad;
}
