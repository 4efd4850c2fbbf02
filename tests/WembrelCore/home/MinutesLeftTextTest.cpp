#include "WembrelCore/home/MinutesLeftText.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(MinutesLeftText, MinutesThenHours)
{
    const QDateTime from(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    struct Row {
        qint64 seconds;
        const char *text;
    };
    const Row rows[] = {
        {0, "1 min left"},       {-90, "1 min left"},     {30, "1 min left"},
        {61, "2 min left"},      {3600, "60 min left"},   {3601, "1 h 1 min left"},
        {3660, "1 h 1 min left"}, {7200, "2 h left"},     {7201, "2 h 1 min left"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(minutesLeftText(from, from.addSecs(row.seconds)), QString::fromUtf8(row.text));
    }
}
