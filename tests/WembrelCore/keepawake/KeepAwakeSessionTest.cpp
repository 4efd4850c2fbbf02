#include "WembrelCore/keepawake/KeepAwakeSession.h"

#include "WembrelCore/foundation/ReferenceDate.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace quendle;

namespace {
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

TEST(KeepAwakeSession, ModesHaveTheirStoredForms)
{
    const QList<std::pair<KeepAwakeMode, QString>> forms{
        {KeepAwakeMode::duration(1800), R"({"duration":{"_0":1800}})"},
        {KeepAwakeMode::indefinite(), R"({"indefinite":{}})"},
        {KeepAwakeMode::whileProcess(4321, "cargo"), R"({"whileProcess":{"name":"cargo","pid":4321}})"},
        {KeepAwakeMode::whileDevServers(), R"({"whileDevServers":{}})"},
    };
    for (const auto &[mode, json] : forms) {
        EXPECT_EQ(compact(mode.toJson()), json);
        EXPECT_EQ(KeepAwakeMode::fromJson(mode.toJson()), mode) << json.toStdString();
    }
}

TEST(KeepAwakeSession, ModeDecodingNeedsExactlyOneKnownCase)
{
    EXPECT_EQ(KeepAwakeMode::fromJson(parse(R"({"indefinite":{},"extra":1})")), KeepAwakeMode::indefinite());
    EXPECT_EQ(KeepAwakeMode::fromJson(parse(R"({"duration":{"_0":5,"x":true}})")), KeepAwakeMode::duration(5));
    EXPECT_FALSE(KeepAwakeMode::fromJson(parse(R"({})")));
    EXPECT_FALSE(KeepAwakeMode::fromJson(parse(R"({"forever":{}})")));
    EXPECT_FALSE(KeepAwakeMode::fromJson(parse(R"({"indefinite":{},"whileDevServers":{}})")));
    EXPECT_FALSE(KeepAwakeMode::fromJson(parse(R"({"duration":{}})")));
    EXPECT_FALSE(KeepAwakeMode::fromJson(parse(R"({"whileProcess":{"pid":1}})")));
    EXPECT_FALSE(KeepAwakeMode::fromJson(parse(R"({"whileProcess":{"pid":2147483648,"name":"x"}})")));
}

TEST(KeepAwakeSession, SessionJsonNeedsModeAndStart)
{
    const KeepAwakeSession session{KeepAwakeMode::duration(60), ReferenceDate::fromSecondsSinceEpoch(1000.25)};
    const QJsonObject json = session.toJson();
    EXPECT_EQ(json.value("startedAt").toDouble(), 1000.25);
    EXPECT_EQ(KeepAwakeSession::fromJson(json), session);
    EXPECT_FALSE(KeepAwakeSession::fromJson(parse(R"({"mode":{"indefinite":{}}})")));
    EXPECT_FALSE(KeepAwakeSession::fromJson(parse(R"({"startedAt":3})")));
}

namespace {
const QDateTime sessionT0 = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

KeepAwakeSession sessionFor(double seconds) { return {KeepAwakeMode::duration(seconds), sessionT0}; }
} // namespace

TEST(KeepAwakeSession, TimeLeftAndEarLabels)
{
    const auto never = [](qint32) { return true; };
    const KeepAwakeSession half = sessionFor(1800);
    EXPECT_EQ(half.remaining(sessionT0.addSecs(600)), 1200);
    EXPECT_EQ(half.earLabel(sessionT0.addSecs(600)), QStringLiteral("20:00"));
    EXPECT_EQ(half.earLabel(sessionT0.addMSecs(1'799'500)), QStringLiteral("00:01"));
    EXPECT_FALSE(half.isExpired(sessionT0.addMSecs(1'799'500), never, true));
    EXPECT_TRUE(half.isExpired(sessionT0.addSecs(1800), never, true));
    EXPECT_EQ(half.earLabel(sessionT0.addSecs(4000)), QStringLiteral("00:00"));

    const KeepAwakeSession twoHours = sessionFor(7200);
    EXPECT_EQ(twoHours.earLabel(sessionT0), QStringLiteral("2:00:00"));
    EXPECT_EQ(twoHours.earLabel(sessionT0.addMSecs(3'600'500)), QStringLiteral("1:00:00"));
    EXPECT_EQ(twoHours.earLabel(sessionT0.addSecs(3601)), QStringLiteral("59:59"));
    EXPECT_EQ(twoHours.remaining(sessionT0.addSecs(-3600)), 7200) << "a start in the future counts as now";

    const KeepAwakeSession endless{KeepAwakeMode::indefinite(), sessionT0};
    EXPECT_FALSE(endless.remaining(sessionT0));
    EXPECT_EQ(endless.earLabel(sessionT0), QString(QChar(0x221e)));
    EXPECT_FALSE(endless.isExpired(sessionT0.addYears(5), never, false));
}

TEST(KeepAwakeSession, ProcessAndDevServerSessions)
{
    int asked = 0;
    const auto alive = [&](qint32) {
        ++asked;
        return true;
    };
    const KeepAwakeSession build{KeepAwakeMode::whileProcess(812, QStringLiteral("xcodebuild")), sessionT0};
    EXPECT_EQ(build.earLabel(sessionT0), QStringLiteral("xcodebuild"));
    EXPECT_FALSE(build.remaining(sessionT0));
    EXPECT_FALSE(build.isExpired(sessionT0, alive, false));
    EXPECT_TRUE(build.isExpired(sessionT0, [](qint32) { return false; }, true));
    asked = 0;
    for (const qint32 pid : {0, -5})
        EXPECT_TRUE((KeepAwakeSession{KeepAwakeMode::whileProcess(pid, QStringLiteral("x")), sessionT0}.isExpired(sessionT0, alive, true)));
    EXPECT_EQ(asked, 0);

    const KeepAwakeSession dev{KeepAwakeMode::whileDevServers(), sessionT0};
    EXPECT_EQ(dev.earLabel(sessionT0), QStringLiteral("dev"));
    EXPECT_TRUE(dev.isExpired(sessionT0, alive, false));
    EXPECT_FALSE(dev.isExpired(sessionT0, alive, true));
}
