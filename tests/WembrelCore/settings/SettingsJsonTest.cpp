#include "WembrelCore/settings/SettingsJson.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quendle;

TEST(SettingsJson, CompactBytesOfEachKindOfValue)
{
    const struct {
        QJsonValue value;
        QByteArray bytes;
    } cases[] = {
        {true, "true"},
        {false, "false"},
        {QJsonValue(QJsonValue::Null), "null"},
        {5, "5"},
        {5.0, "5"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0.1, "0.1"},
        {800000000.0, "800000000"},
        {792000000.5, "792000000.5"},
        {1e21, "1e+21"},
        {1e-7, "1e-07"},
        {qint64(9007199254740993LL), "9007199254740993"},
        {"a/b", "\"a\\/b\""},
        {"say \"hi\"\\\n\t", "\"say \\\"hi\\\"\\\\\\n\\t\""},
        {QString(QChar(0x01)), "\"\\u0001\""},
        {QString::fromUtf8("caf\u00e9 \u2014"), "\"caf\xc3\xa9 \xe2\x80\x94\""},
        {QJsonArray{1, "x", QJsonArray{}}, "[1,\"x\",[]]"},
        {QJsonObject{{"keyCode", 45}, {"modifiers", 3}}, "{\"keyCode\":45,\"modifiers\":3}"},
        {QJsonObject{}, "{}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SettingsJson::compact(c.value), c.bytes) << c.bytes.toStdString();
}

TEST(SettingsJson, NonFiniteNumbersCannotBeWritten)
{
    EXPECT_FALSE(SettingsJson::compact(QJsonArray{std::nan("")}));
    EXPECT_FALSE(SettingsJson::pretty(QJsonObject{{"x", HUGE_VAL}}));
}

TEST(SettingsJson, DatesAreSecondsSince2001)
{
    const QDateTime date = QDateTime(QDate(2001, 1, 2), QTime(0, 0, 1, 500), Qt::UTC);
    EXPECT_EQ(SettingsJson::compact(*SettingCodec<QDateTime>::toJson(date)), "86401.5");
}

TEST(SettingsJson, PrettyFormSortsMembersAndIndentsByTwo)
{
    const QJsonObject object{{"wembrel.b", "dHJ1ZQ=="}, {"wembrel.a", "a/b+"}, {"list", QJsonArray{1, 2}}};
    EXPECT_EQ(SettingsJson::pretty(object),
              "{\n"
              "  \"list\" : [\n"
              "    1,\n"
              "    2\n"
              "  ],\n"
              "  \"wembrel.a\" : \"a\\/b+\",\n"
              "  \"wembrel.b\" : \"dHJ1ZQ==\"\n"
              "}");
    EXPECT_EQ(SettingsJson::pretty(QJsonObject{}), "{}");
}

TEST(SettingsJson, ParsesFragmentsAndRefusesAnythingElse)
{
    EXPECT_EQ(SettingsJson::parse("true"), QJsonValue(true));
    EXPECT_EQ(SettingsJson::parse(" 0.5 "), QJsonValue(0.5));
    EXPECT_EQ(SettingsJson::parse("\"a\\/b\""), QJsonValue("a/b"));
    EXPECT_EQ(SettingsJson::parse("{\"k\":[1]}"), QJsonValue(QJsonObject{{"k", QJsonArray{1}}}));
    for (const QByteArray &bad : {QByteArray(""), QByteArray("1,2"), QByteArray("1],[2"), QByteArray("tru"),
                                 QByteArray("{"), QByteArray("\"open")})
        EXPECT_FALSE(SettingsJson::parse(bad)) << bad.toStdString();
}
