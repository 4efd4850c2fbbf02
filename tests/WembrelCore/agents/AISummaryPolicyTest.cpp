#include "WembrelCore/agents/AISummaryPolicy.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(AISummaryPolicy, IntervalFollowsViewersThenTheRestingEar)
{
    EXPECT_EQ(AISummaryPolicy::interval(1, false), 3.0);
    EXPECT_EQ(AISummaryPolicy::interval(4, true), 3.0);
    EXPECT_EQ(AISummaryPolicy::interval(0, true), 60.0);
    EXPECT_EQ(AISummaryPolicy::interval(-2, true), 60.0);
    EXPECT_EQ(AISummaryPolicy::interval(0, false), std::nullopt);
    EXPECT_EQ(AISummaryPolicy::interval(-1, false), std::nullopt);
}

TEST(AISummaryPolicy, OnlyAShownTokenEarCounts)
{
    using R = RestingEarContent;
    struct Case {
        bool show;
        R left;
        R right;
        bool expected;
    };
    const Case cases[]{
        {true, R::aiTokens, R::none, true},
        {true, R::none, R::aiTokens, true},
        {true, R::aiTokens, R::aiTokens, true},
        {false, R::aiTokens, R::aiTokens, false},
        {true, R::aiLimit, R::clock, false},
        {true, R::none, R::none, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AISummaryPolicy::restingEarShowsTokens(c.show, c.left, c.right), c.expected)
            << enumName(c.left).toStdString() << "/" << enumName(c.right).toStdString() << " show " << c.show;
}
