#include "WembrelCore/onboarding/Persona.h"
#include "WembrelCore/onboarding/ShortcutTile.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace quendle;

TEST(ShortcutTile, Validity)
{
    struct Case {
        ShortcutTile tile;
        bool valid;
    };
    const Case cases[]{
        {{"Morning", "sunrise.fill", std::nullopt}, true},
        {{"Morning", "sunrise.fill", "#0A84FF"}, true},
        {{"Morning", "sunrise.fill", ""}, true},
        {{" \t ", "sunrise.fill", std::nullopt}, false},
        {{QString(120, u'n'), "bolt.fill", std::nullopt}, true},
        {{QString(121, u'n'), "bolt.fill", std::nullopt}, false},
        {{"Morning", "star.fill", std::nullopt}, false},
        {{"Morning", "sunrise.fill", "#123456"}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.tile.isValid(), c.valid) << c.tile.name.toStdString() << " " << c.tile.symbol.toStdString();
}

TEST(ShortcutTile, HexIsLeftOutWithoutAColour)
{
    const auto read = ShortcutTile::fromJson(QJsonDocument::fromJson(R"({"name":"a","symbol":"checklist"})").object());
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->hex);
    EXPECT_FALSE(read->toJson().contains("hex"));
    EXPECT_FALSE(ShortcutTile::fromJson(QJsonDocument::fromJson(R"({"name":"a"})").object()));
}

TEST(Persona, RawValuesAndModules)
{
    EXPECT_EQ(enumName(Persona::everyday), "general");
    EXPECT_EQ(enumFromName<Persona>(u"general"), Persona::everyday);
    EXPECT_FALSE(enumFromName<Persona>(u"everyday"));
    EXPECT_EQ(modules(Persona::everyday),
              (QSet<QString>{"home", "media", "calendar", "weather", "shelf", "vitals", "audio"}));
    EXPECT_EQ(modules(Persona::developer).size(), 20);
    EXPECT_TRUE(modules(Persona::freelancer).contains("worldClock"));
}
