#include "WembrelCore/ears/EarContent.h"
#include "WembrelCore/ears/SmartEars.h"
#include "WembrelCore/ears/ActivityArbiter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace quendle {

namespace {

QString earCompactJson(const EarContent &c)
{
    const auto o = c.toJson();
    return o ? QString::fromUtf8(QJsonDocument(*o).toJson(QJsonDocument::Compact)) : QStringLiteral("<none>");
}

std::optional<EarContent> earDecode(const char *json, EarContent::DecodeError *error = nullptr)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json));
    return EarContent::fromJson(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), error);
}

} // namespace

TEST(EarContentTest, EncodesEveryCaseAndDecodesItBack)
{
    const EarContent nested = EarContent::pair(EarContent::pair(EarContent::symbol(QStringLiteral("a")), EarContent::bars()),
                                               EarContent::pair(EarContent::none(), EarContent::text(QStringLiteral("b"))));
    const QList<EarContent> all{
        EarContent::none(),
        EarContent::symbol(QStringLiteral("music.note")),
        EarContent::text(QStringLiteral("14:59")),
        EarContent::symbolText(QStringLiteral("wifi"), QStringLiteral("Home")),
        EarContent::artwork(QStringLiteral("cover-1")),
        EarContent::progress(0.25),
        EarContent::level(0.5, true),
        EarContent::bars(),
        EarContent::dot(QStringLiteral("#AC8E68")),
        EarContent::battery(57),
        EarContent::progressPercent(0.75),
        EarContent::holdRing(QStringLiteral("⌘Q"), 1.2),
        EarContent::secondaryText(QStringLiteral("later")),
        EarContent::tintedSymbolText(QStringLiteral("mic.slash"), QStringLiteral("Muted"), QStringLiteral("#FF453A")),
        EarContent::tintedLabel(QStringLiteral("timer"), QStringLiteral("4:59"), QStringLiteral("#FF9F0A"), true),
        EarContent::lyric(QStringLiteral("la la"), 3.5),
        nested,
        EarContent::charge(80, ChargeState::onBattery),
        EarContent::buds(AccessoryBatteryReading{80, 75, 40, std::nullopt}, QStringLiteral("airpodspro")),
    };
    ASSERT_EQ(all.size(), 19);
    for (const EarContent &c : all) {
        const auto json = c.toJson();
        ASSERT_TRUE(json) << c.transitionKey().toStdString();
        EXPECT_EQ(json->size(), 1);
        EXPECT_EQ(EarContent::fromJson(*json), c) << earCompactJson(c).toStdString();
    }

    EXPECT_EQ(earCompactJson(EarContent::symbol(QStringLiteral("music.note"))), QStringLiteral(R"({"symbol":{"_0":"music.note"}})"));
    EXPECT_EQ(earCompactJson(EarContent::level(0.5, false)), QStringLiteral(R"({"level":{"_0":0.5,"muted":false}})"));
    EXPECT_EQ(earCompactJson(EarContent::charge(80, ChargeState::charging)), QStringLiteral(R"({"charge":{"_0":80,"_1":"charging"}})"));
    EXPECT_EQ(earCompactJson(EarContent::pair(EarContent::symbol(QStringLiteral("music.note")), EarContent::bars())),
              QStringLiteral(R"({"pair":{"_0":{"symbol":{"_0":"music.note"}},"_1":{"bars":{}}}})"));
    EXPECT_EQ(earCompactJson(EarContent::buds(AccessoryBatteryReading{std::nullopt, std::nullopt, std::nullopt, 55}, QStringLiteral("airpodsmax"))),
              QStringLiteral(R"({"buds":{"_0":{"single":55},"model":"airpodsmax"}})"));
    // A number JSON cannot carry is refused.
    EXPECT_FALSE(EarContent::progress(std::nan("")).toJson());
    EXPECT_FALSE(EarContent::pair(EarContent::none(), EarContent::progress(INFINITY)).toJson());
}

TEST(EarContentTest, DecodingFailsWithTheReadersErrors)
{
    using K = EarContent::DecodeError::Kind;
    struct Case {
        const char *json;
        std::optional<K> error; // none: decodes
        QString description;
        QStringList path;
    };
    const QString wrongCount = QStringLiteral("Invalid number of keys found, expected one.");
    const QList<Case> cases{
        {"{}", K::typeMismatch, wrongCount, {}},
        {R"({"symbol":{"_0":"a"},"text":{"_0":"b"}})", K::typeMismatch, wrongCount, {}},
        {R"({"symbol":{"_0":"music.note"},"volume":1})", std::nullopt, {}, {}},
        {R"({"bars":{}})", std::nullopt, {}, {}},
        {R"({"bars":true})", K::typeMismatch, {}, {QStringLiteral("bars")}},
        {R"({"level":{"_0":0.5}})", K::keyNotFound, QStringLiteral("No value associated with key \"muted\"."),
         {QStringLiteral("level"), QStringLiteral("muted")}},
        {R"({"charge":{"_0":80,"_1":"onBattery"}})", std::nullopt, {}, {}},
        {R"({"charge":{"_0":80,"_1":"discharging"}})", K::typeMismatch, {}, {QStringLiteral("charge"), QStringLiteral("_1")}},
        {R"({"battery":{"_0":5.5}})", K::typeMismatch, {}, {QStringLiteral("battery"), QStringLiteral("_0")}},
        {R"({"pair":{"_0":{"bars":{}},"_1":{}}})", K::typeMismatch, wrongCount, {QStringLiteral("pair"), QStringLiteral("_1")}},
        {"[1]", K::typeMismatch, {}, {}},
    };
    for (const Case &c : cases) {
        EarContent::DecodeError error;
        const auto decoded = earDecode(c.json, &error);
        EXPECT_EQ(decoded.has_value(), !c.error) << c.json;
        if (!c.error)
            continue;
        EXPECT_EQ(error.kind, *c.error) << c.json;
        if (!c.description.isEmpty()) {
            EXPECT_EQ(error.description, c.description) << c.json;
        }
        EXPECT_EQ(error.codingPath, c.path) << c.json;
    }
    EXPECT_EQ(earDecode(R"({"symbol":{"_0":"music.note"},"volume":1})"), EarContent::symbol(QStringLiteral("music.note")));
}

TEST(EarContentTest, EqualityComparesCasePayloadAndCanonicalText)
{
    EXPECT_NE(EarContent::level(0.5, true), EarContent::level(0.5, false));
    EXPECT_NE(EarContent::symbol(QStringLiteral("xmark")), EarContent::text(QStringLiteral("xmark")));
    // "é" precomposed and as e + combining acute are the same text.
    EXPECT_EQ(EarContent::text(QStringLiteral("caf\u00E9")), EarContent::text(QStringLiteral("cafe\u0301")));
    const EarContent nan = EarContent::progress(std::nan(""));
    EXPECT_FALSE(nan == nan);
    EXPECT_NE(EarContent::charge(5, ChargeState::held), EarContent::charge(5, ChargeState::charged));
    AccessoryBatteryReading eighty;
    eighty.left = 80;
    AccessoryBatteryReading eightyOne;
    eightyOne.left = 81;
    EXPECT_NE(EarContent::buds(eighty, QStringLiteral("airpods")), EarContent::buds(eightyOne, QStringLiteral("airpods")));
}

TEST(SmartEarsTest, ConfirmationTimeCountsWordsBesideSymbols)
{
    using E = EarContent;
    struct Case {
        EarContent left;
        EarContent right;
        double seconds;
    };
    const QList<Case> cases{
        {E::symbol(QStringLiteral("doc.on.doc")), E::text(QStringLiteral("Copied")), 2},
        {E::symbolText(QStringLiteral("three word symbol"), QStringLiteral("two words")), E::text(QStringLiteral("one")), 3},
        {E::text(QStringLiteral("   ")), E::secondaryText(QStringLiteral("a    b")), 2},
        {E::holdRing(QStringLiteral("hold to quit"), 1), E::none(), 3},
        {E::tintedLabel(QStringLiteral("x"), QStringLiteral("a\tb\u2003c"), {}, false), E::bars(), 3},
        {E::progress(1), E::lyric(QStringLiteral("many words in this lyric"), 2), 2},
        {E::pair(E::text(QStringLiteral("a b c")), E::none()), E::battery(5), 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmartEars::confirmation(c.left, c.right), c.seconds) << c.left.text0.toStdString();

    EXPECT_TRUE(SmartEars::userEventKinds().contains(QStringLiteral("clipboard.copied")));
    EXPECT_TRUE(SmartEars::userEventKinds().contains(QStringLiteral("audio.outputSwitched")));
    EXPECT_FALSE(SmartEars::userEventKinds().contains(QStringLiteral("audio.headphonesConnected")));
    EXPECT_FALSE(SmartEars::userEventKinds().contains(QStringLiteral("Clipboard.copied")));
}

TEST(SmartEarsTest, ConfirmationIsProtectedAndHoldsTransientsBack)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const Activity copied = Activity::confirmation(QStringLiteral("clip"), QStringLiteral("clipboard"),
                                                   QStringLiteral("clipboard.copied"), 50,
                                                   EarContent::symbol(QStringLiteral("doc.on.doc")),
                                                   EarContent::text(QStringLiteral("Copied link text")), std::nullopt, t);
    EXPECT_EQ(copied.createdAt, t);
    EXPECT_EQ(copied.userAction, t);
    EXPECT_EQ(copied.expiresAt, t.addSecs(3));
    EXPECT_FALSE(copied.since || copied.showsAfter || copied.waitingSince || copied.detail || copied.yieldsTo);

    ActivityArbiter arbiter;
    Activity note;
    note.id = QStringLiteral("note");
    note.priority = 90;
    note.createdAt = t;
    note.expiresAt = t.addSecs(4);
    arbiter.post(note, t);
    Activity lasting = note;
    lasting.id = QStringLiteral("lasting");
    lasting.expiresAt.reset();
    arbiter.post(lasting, t);
    arbiter.post(copied, t);
    EXPECT_EQ(arbiter.activities().value(QStringLiteral("note")).showsAfter, t.addSecs(3));
    EXPECT_FALSE(arbiter.activities().value(QStringLiteral("lasting")).showsAfter);
    EXPECT_EQ(arbiter.current(t.addSecs(1), 8)->id, QStringLiteral("clip"));
}

} // namespace quendle
