#include "WembrelCore/foundation/ReferenceDate.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace quendle;

TEST(ReferenceDate, RoundTripsAroundTheReferenceDate)
{
    const QDateTime epoch(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(ReferenceDate::epoch(), epoch);
    EXPECT_DOUBLE_EQ(ReferenceDate::secondsSinceEpoch(epoch.addSecs(90)), 90.0);
    EXPECT_DOUBLE_EQ(ReferenceDate::secondsSinceEpoch(epoch.addSecs(-3600)), -3600.0);
    EXPECT_EQ(ReferenceDate::fromSecondsSinceEpoch(1.5), epoch.addMSecs(1500));
    EXPECT_FALSE(ReferenceDate::fromSecondsSinceEpoch(std::nan("")).isValid());
}
