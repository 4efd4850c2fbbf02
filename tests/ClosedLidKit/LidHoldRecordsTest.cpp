#include "ClosedLidKit/LidHoldRecords.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quendle {
namespace {

TEST(LidHoldTerms, ClampsEachValueIntoItsRange)
{
    struct Case {
        qint64 lease, deadline, floor;
        qint64 wantLease, wantDeadline, wantFloor;
    };
    const Case cases[] = {
        {0, 0, 0, 30, 60, 5},
        {10000, 100000, 99, 900, 28800, 50},
        {300, 3600, 20, 300, 3600, 20},
        {-5, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 30, 60, 50},
        {30, 28800, 5, 30, 28800, 5},
    };
    for (const Case &c : cases) {
        const LidHoldTerms terms(c.lease, c.deadline, c.floor);
        EXPECT_EQ(terms, LidHoldTerms(c.wantLease, c.wantDeadline, c.wantFloor)) << c.lease;
        EXPECT_EQ(terms.leaseSeconds(), c.wantLease);
        EXPECT_EQ(terms.hardDeadlineSeconds(), c.wantDeadline);
        EXPECT_EQ(terms.batteryFloor(), c.wantFloor);
    }
}

TEST(LidStopReason, RawValuesMatchExactly)
{
    for (const LidStopReason r : LidStopReasons::allCases())
        EXPECT_EQ(LidStopReasons::fromRawValue(LidStopReasons::rawValue(r)), r);
    EXPECT_EQ(LidStopReasons::rawValue(LidStopReason::connectionLost), QStringLiteral("connectionLost"));
    EXPECT_FALSE(LidStopReasons::fromRawValue(QStringLiteral("leaselapsed")));
    EXPECT_FALSE(LidStopReasons::fromRawValue(QString()));
}

TEST(ThermalLevel, FromRawAndFromSystemState)
{
    EXPECT_EQ(ThermalLevels::fromRawValue(3), ThermalLevel::critical);
    EXPECT_FALSE(ThermalLevels::fromRawValue(4));
    EXPECT_FALSE(ThermalLevels::fromRawValue(-1));
    EXPECT_EQ(ThermalLevels::fromSystemState(0), ThermalLevel::nominal);
    EXPECT_EQ(ThermalLevels::fromSystemState(7), ThermalLevel::serious);
    EXPECT_LT(ThermalLevel::serious, ThermalLevel::critical);
}

TEST(LidDates, CountFromTheStartOf2001)
{
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(LidDates::toReferenceSeconds(reference), 0.0);
    EXPECT_EQ(LidDates::toReferenceSeconds(reference.addDays(1)), 86400.0);
    const QDateTime t = reference.addMSecs(789'123'456'789);
    EXPECT_EQ(LidDates::fromReferenceSeconds(LidDates::toReferenceSeconds(t)), t);
}

} // namespace
} // namespace quendle
