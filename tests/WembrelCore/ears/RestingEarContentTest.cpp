#include "WembrelCore/events/AlertStyle.h"
#include "WembrelCore/settings/DisplayChoice.h"
#include "WembrelCore/ears/RestingEarContent.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(RestingEarContent, RawValuesAndTitlesInDeclarationOrder)
{
    const QList<std::pair<QString, QString>> expected{
        {"none", "Nothing"},
        {"clock", "Clock"},
        {"date", "Date"},
        {"weather", "Weather"},
        {"cpu", "CPU"},
        {"memory", "Memory"},
        {"battery", "Battery"},
        {"network", "Network speed"},
        {"devServers", "Dev servers"},
        {"aiTokens", "AI tokens today"},
        {"nextEvent", "Next event"},
        {"unread", "Unread messages"},
        {"nowPlaying", "Now playing ticker"},
        {"aiLimit", "AI limit %"},
    };
    const auto cases = enumCases<RestingEarContent>();
    ASSERT_EQ(qsizetype(cases.size()), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(enumName(cases[i]), expected[i].first);
        EXPECT_EQ(title(cases[i]), expected[i].second);
        EXPECT_EQ(enumFromName<RestingEarContent>(expected[i].first), cases[i]);
    }
    EXPECT_FALSE(enumFromName<RestingEarContent>(u"NowPlaying"));
}

TEST(RestingEarContent, PickerOffersSevenAndKeepsAStoredOtherChoice)
{
    using R = RestingEarContent;
    const QList<R> offered{R::none, R::clock, R::battery, R::devServers, R::nextEvent, R::unread, R::aiLimit};
    EXPECT_EQ(RestingEarContents::offered(), offered);
    EXPECT_EQ(RestingEarContents::pickerOptions(R::clock), offered);
    EXPECT_EQ(RestingEarContents::pickerOptions(R::aiLimit), offered);
    EXPECT_EQ(RestingEarContents::pickerOptions(R::weather), offered + QList<R>{R::weather});
}

TEST(DisplayChoice, DecodesOnlyExactRawValueStrings)
{
    using Codec = SettingCodec<DisplayChoice>;
    EXPECT_EQ(Codec::fromJson(QJsonValue("builtIn")), DisplayChoice::builtIn);
    EXPECT_EQ(Codec::fromJson(QJsonValue("followMouse")), DisplayChoice::followMouse);
    EXPECT_FALSE(Codec::fromJson(QJsonValue("BuiltIn")));
    EXPECT_FALSE(Codec::fromJson(QJsonValue("")));
    EXPECT_FALSE(Codec::fromJson(QJsonValue(1)));
    EXPECT_EQ(Codec::toJson(DisplayChoice::main), QJsonValue("main"));

    const auto displays = enumCases<DisplayChoice>();
    EXPECT_EQ((std::vector<DisplayChoice>(displays.begin(), displays.end())),
              (std::vector{DisplayChoice::main, DisplayChoice::builtIn, DisplayChoice::all, DisplayChoice::followMouse}));
    const auto styles = enumCases<AlertStyle>();
    EXPECT_EQ((std::vector<AlertStyle>(styles.begin(), styles.end())), (std::vector{AlertStyle::card, AlertStyle::ears}));
    EXPECT_EQ(enumName(AlertStyle::ears), "ears");
}
