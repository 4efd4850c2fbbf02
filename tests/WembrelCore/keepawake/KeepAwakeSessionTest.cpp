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
