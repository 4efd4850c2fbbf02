#include "services/MemoryWatch.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(MemoryWatch, WritesOneLinePerFiftyMegabyteStep)
{
    struct Step {
        quint64 peak;
        bool writes;
        quint64 nextMark;
    };
    // One run: the mark only grows, and a jump over several steps writes once.
    const QList<Step> run{{120, false, 150}, {149, false, 150}, {150, true, 200}, {199, false, 200},
                          {249, true, 250},  {250, true, 300},  {420, true, 450}, {449, false, 450}};
    MemoryWatch::Marks marks;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    for (const Step &s : run) {
        const auto line = marks.report({100, s.peak}, {}, t0);
        EXPECT_EQ(line.has_value(), s.writes) << s.peak;
        EXPECT_EQ(marks.nextMark(), s.nextMark) << s.peak;
    }
}

TEST(MemoryWatch, LineNamesTheSceneAndCountsFromTheFirstLine)
{
    MemoryWatch::Marks marks;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    const MemoryWatch::Scene closed{QStringLiteral("closed"), std::nullopt, {}, {"NotchWindow", "SettingsWindow"}};
    EXPECT_EQ(marks.report({140, 150}, closed, t0.addSecs(90)),
              QStringLiteral("memory peak 150 MB (now 140 MB) by +0s; notch closed detail - ears  windows "
                             "NotchWindow,SettingsWindow"));
    const MemoryWatch::Scene open{QStringLiteral("expanded"), QStringLiteral("media.lyrics"),
                                  {"timers.t1", "media.now"}, {"NotchWindow"}};
    EXPECT_EQ(marks.report({180, 210}, open, t0.addSecs(150)),
              QStringLiteral("memory peak 210 MB (now 180 MB) by +60s; notch expanded detail media.lyrics ears "
                             "timers.t1,media.now windows NotchWindow"));
}

TEST(MemoryWatch, ParsesProcStatus)
{
    const QByteArray status = "Name:\tquendle\nVmPeak:\t 900000 kB\nVmHWM:\t  307200 kB\nVmRSS:\t  204899 kB\n";
    EXPECT_EQ(MemoryWatch::parseStatus(status), (MemoryWatch::Footprint{200, 300}));
    EXPECT_EQ(MemoryWatch::parseStatus("Name:\tquendle\nVmRSS:\t 1024 kB\n"), std::nullopt);
    EXPECT_EQ(MemoryWatch::parseStatus("VmHWM:\tlots kB\nVmRSS:\t 1024 kB\n"), std::nullopt);
}
