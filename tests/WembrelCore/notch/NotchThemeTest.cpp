#include "WembrelCore/notch/NotchTheme.h"
#include "WembrelCore/settings/SettingCodec.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(NotchTheme, TitlesAndStoredForm)
{
    EXPECT_EQ(title(NotchTheme::black), QStringLiteral("Black"));
    EXPECT_EQ(title(NotchTheme::glass), QStringLiteral("Liquid Glass"));
    EXPECT_EQ(title(NotchGlass::tinted), QStringLiteral("Tinted"));
    EXPECT_EQ(title(NotchGlass::clear), QStringLiteral("Clear"));
    EXPECT_EQ(SettingCodec<NotchTheme>::toJson(NotchTheme::glass), QJsonValue(QStringLiteral("glass")));
    EXPECT_EQ(SettingCodec<NotchGlass>::fromJson(QJsonValue(QStringLiteral("clear"))), NotchGlass::clear);
    EXPECT_FALSE(SettingCodec<NotchGlass>::fromJson(QJsonValue(QStringLiteral("Clear"))).has_value());
}
