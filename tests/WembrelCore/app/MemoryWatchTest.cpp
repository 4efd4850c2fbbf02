#include "WembrelCore/app/MemoryWatch.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(MemoryWatchTest, OneLinePerFiftyMegabyteStep)
{
    std::uint64_t mark = MemoryWatch::firstMark;
    const MemoryWatch::Snapshot closed{u"closed"_s, std::nullopt, {}, {u"NotchWindow"_s, u"SettingsWindow"_s}};
    EXPECT_FALSE(MemoryWatch::report(mark, 100, 120, 0, closed));
    EXPECT_FALSE(MemoryWatch::report(mark, 100, 149, 0, closed));
    EXPECT_EQ(MemoryWatch::report(mark, 140, 150, 0, closed),
              u"memory peak 150 MB (now 140 MB) by +0s; notch closed detail - ears  windows NotchWindow,SettingsWindow"_s);
    EXPECT_EQ(mark, 200u);
    const QList<std::pair<std::uint64_t, std::uint64_t>> steps{{249, 250}, {250, 300}, {420, 450}};
    for (const auto &[peak, next] : steps) {
        mark = std::min<std::uint64_t>(mark, peak);
        ASSERT_TRUE(MemoryWatch::report(mark, peak, peak, 5, closed));
        EXPECT_EQ(mark, next) << peak;
    }
}

TEST(MemoryWatchTest, ReadsResidentAndPeakFromProcStatus)
{
    EXPECT_EQ(MemoryWatch::parseStatus("Name:\tquendle\nVmHWM:\t  309248 kB\nVmRSS:\t  204800 kB\n"),
              (std::pair<std::uint64_t, std::uint64_t>{200, 302}));
    EXPECT_FALSE(MemoryWatch::parseStatus("Name:\tquendle\n"));
}
