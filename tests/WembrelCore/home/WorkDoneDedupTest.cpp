#include "WembrelCore/home/WorkDoneDedup.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(WorkDoneDedup, ARecentFinishSuppressesTheToast)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    EXPECT_TRUE(WorkDoneDedup::shouldToast(std::nullopt, std::nullopt, now));
    EXPECT_FALSE(WorkDoneDedup::shouldToast(now.addSecs(-120), std::nullopt, now));
    EXPECT_TRUE(WorkDoneDedup::shouldToast(now.addMSecs(-120500), std::nullopt, now));
    EXPECT_FALSE(WorkDoneDedup::shouldToast(std::nullopt, now.addSecs(30), now));
    EXPECT_FALSE(WorkDoneDedup::shouldToast(now.addSecs(-3600), now.addSecs(-5), now));
}
