#include <gtest/gtest.h>

#include "WembrelCore/hovercards/HoverSummary.h"

using namespace quendle;

TEST(HoverSummary, ListCutsToTheLimit)
{
    const QStringList three{"a", "b", "c"};
    EXPECT_EQ(HoverSummary::list({}, 0), (HoverSummary::Listing{{}, std::nullopt}));
    EXPECT_EQ(HoverSummary::list(three, 3), (HoverSummary::Listing{three, std::nullopt}));
    EXPECT_EQ(HoverSummary::list(three, 5), (HoverSummary::Listing{three, std::nullopt}));
    EXPECT_EQ(HoverSummary::list(three, 0), (HoverSummary::Listing{{}, QStringLiteral("+3 more")}));
    EXPECT_EQ(HoverSummary::list({"a", "b", "c", "d", "e"}, 3),
              (HoverSummary::Listing{three, QStringLiteral("+2 more")}));

    QStringList many;
    for (int i = 0; i < 1200; ++i)
        many << QString::number(i);
    const auto listing = HoverSummary::list(many, 2);
    EXPECT_EQ(listing.items, (QStringList{"0", "1"}));
    EXPECT_EQ(listing.moreText, QStringLiteral("+1198 more"));
}

TEST(HoverSummary, CountNamesTheNoun)
{
    EXPECT_EQ(HoverSummary::count(0, QStringLiteral("server")), QStringLiteral("No servers"));
    EXPECT_EQ(HoverSummary::count(1, QStringLiteral("server")), QStringLiteral("1 server"));
    EXPECT_EQ(HoverSummary::count(3, QStringLiteral("server")), QStringLiteral("3 servers"));
    EXPECT_EQ(HoverSummary::count(1200, QStringLiteral("item")), QStringLiteral("1200 items"));
    EXPECT_EQ(HoverSummary::count(-1, QStringLiteral("item")), QStringLiteral("-1 items"));
}
