#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchLocale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace quendle;
using NotchClock::Presentation;
using NotchClock::UnitsStyle;

namespace {

const QDateTime kPinned(QDate(2026, 6, 17), QTime(12, 0), Qt::UTC);

class NotchClockTest : public ::testing::Test {
protected:
    void TearDown() override { NotchClock::setPinned(std::nullopt); }
};

} // namespace

TEST_F(NotchClockTest, FollowsTheSystemClockUntilPinned)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime first = NotchClock::now();
    const QDateTime second = NotchClock::now();
    EXPECT_FALSE(NotchClock::pinned().has_value());
    EXPECT_LE(before, first);
    EXPECT_LE(first, second);
    const QDateTime carried(QDate(2020, 1, 1), QTime(8, 30), Qt::UTC);
    EXPECT_EQ(NotchClock::at(carried), carried);

    NotchClock::setPinned(kPinned);
    EXPECT_EQ(NotchClock::now(), kPinned);
    EXPECT_EQ(NotchClock::at(carried), kPinned);
    EXPECT_EQ(NotchClock::pinned(), kPinned);

    NotchClock::setPinned(std::nullopt);
    EXPECT_EQ(NotchClock::at(carried), carried);
}

TEST_F(NotchClockTest, PinnedInstantIsVisibleFromWorkerThreads)
{
    NotchClock::setPinned(kPinned);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            for (int n = 0; n < 1000; ++n) {
                if (NotchClock::now() != kPinned)
                    ++mismatches;
            }
        });
    }
    for (auto &w : workers)
        w.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST_F(NotchClockTest, WordsDatesAgainstThePinnedInstant)
{
    NotchClock::setPinned(kPinned);
    struct Case {
        qint64 offsetSeconds;
        Presentation presentation;
        UnitsStyle style;
        const char *expected;
    };
    const Case cases[] = {
        {-90, Presentation::numeric, UnitsStyle::wide, "1 minute ago"},
        {-90, Presentation::numeric, UnitsStyle::abbreviated, "1 min ago"},
        {-5 * 3600, Presentation::numeric, UnitsStyle::abbreviated, "5 hr ago"},
        {-3 * 86400, Presentation::named, UnitsStyle::wide, "3 days ago"},
        {-86400, Presentation::named, UnitsStyle::wide, "yesterday"},
        {-86400, Presentation::numeric, UnitsStyle::wide, "1 day ago"},
        {2 * 3600, Presentation::numeric, UnitsStyle::wide, "in 2 hours"},
        {-14 * 86400, Presentation::numeric, UnitsStyle::wide, "2 weeks ago"},
        {-122 * 86400, Presentation::named, UnitsStyle::wide, "4 months ago"},
        {-3 * 86400, Presentation::numeric, UnitsStyle::spellOut, "three days ago"},
        {0, Presentation::named, UnitsStyle::wide, "now"},
        {0, Presentation::numeric, UnitsStyle::wide, "in 0 seconds"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NotchClock::relative(kPinned.addSecs(c.offsetSeconds), c.presentation, c.style),
                  QString::fromUtf8(c.expected))
            << c.offsetSeconds;
    }
}

TEST(NotchLocale, WeekdaySymbolsStartAtTheClampedFirstWeekday)
{
    EXPECT_EQ(NotchLocale::locale().name(), QStringLiteral("en_GB"));
    const QStringList sunday{"S", "M", "T", "W", "T", "F", "S"};
    const QStringList monday{"M", "T", "W", "T", "F", "S", "S"};
    const QStringList saturday{"S", "S", "M", "T", "W", "T", "F"};
    EXPECT_EQ(NotchLocale::veryShortWeekdaySymbols(1), sunday);
    EXPECT_EQ(NotchLocale::veryShortWeekdaySymbols(0), sunday);
    EXPECT_EQ(NotchLocale::veryShortWeekdaySymbols(-4), sunday);
    EXPECT_EQ(NotchLocale::veryShortWeekdaySymbols(2), monday);
    EXPECT_EQ(NotchLocale::veryShortWeekdaySymbols(7), saturday);
    EXPECT_EQ(NotchLocale::veryShortWeekdaySymbols(12), saturday);
}
