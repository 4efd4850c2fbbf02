#include "WembrelCore/timers/ClockZone.h"
#include "WembrelCore/timers/HydrationSchedule.h"
#include "WembrelCore/timers/Place.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace quendle;

namespace {
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

TEST(ClockZone, MakingCutsTheLabelButReadingKeepsIt)
{
    const QString longLabel = QString(45, u'a');
    EXPECT_EQ(ClockZone(longLabel, "Europe/Paris").label, QString(40, u'a'));
    // Characters, not code units: a flag is two code points of two units each.
    const QString family = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7").repeated(41);
    EXPECT_EQ(ClockZone(family, "UTC").label, QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7").repeated(40));

    ClockZone stored;
    stored.label = longLabel;
    stored.tzID = "Asia/Tokyo";
    EXPECT_EQ(ClockZone::fromJson(stored.toJson()), stored);
    EXPECT_FALSE(ClockZone::fromJson(parse(R"({"label":"x"})")));
}

TEST(HydrationSchedule, ClampsWhenMadeAndWhenRead)
{
    const HydrationSchedule made(5, -1, 30);
    EXPECT_EQ(made.intervalMinutes, 10);
    EXPECT_EQ(made.startHour, 0);
    EXPECT_EQ(made.endHour, 24);
    const auto read = HydrationSchedule::fromJson(parse(R"({"intervalMinutes":1,"startHour":-3,"endHour":30})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, made);
    // In range, the order of the hours is left to the caller to judge.
    const auto reversed = HydrationSchedule::fromJson(parse(R"({"intervalMinutes":60,"startHour":20,"endHour":3})"));
    ASSERT_TRUE(reversed);
    EXPECT_EQ(*reversed, HydrationSchedule(60, 20, 3));
    EXPECT_FALSE(HydrationSchedule::fromJson(parse(R"({"intervalMinutes":5,"startHour":20})")));
}

TEST(Place, OptionalTextsAreLeftOutAndMayBeMissing)
{
    const Place tokyo{"Tokyo", std::nullopt, "Tokyo", 35.68, 139.69};
    const QJsonObject json = tokyo.toJson();
    EXPECT_FALSE(json.contains("country"));
    EXPECT_EQ(Place::fromJson(json), tokyo);
    EXPECT_FALSE(Place::fromJson(parse(R"({"name":"x","latitude":1})")));
    EXPECT_FALSE(Place::fromJson(parse(R"({"name":"x","latitude":1,"longitude":2,"country":5})")));
}
