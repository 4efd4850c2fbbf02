#include "WembrelCore/keepawake/KeepAwakeMetrics.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

namespace M = KeepAwakeMetrics;

M::Mode metricsHolding(int n) { return {M::Mode::Holding{n}}; }
M::Mode metricsRecap(int n) { return {M::Mode::Recap{n}}; }
const M::Mode metricsIdle{M::Mode::Idle{}};

TEST(KeepAwakeMetrics, FixedMeasuresAddUp)
{
    EXPECT_EQ(M::hero, 2 * M::heroPad + M::heroTitle + M::heroTitleGap + M::heroSub + M::heroChipsGap + M::chip);
    EXPECT_EQ(M::choice, M::eyebrow + M::eyebrowGap + M::option);
    EXPECT_EQ(M::helperDetail(true), 364);
    EXPECT_EQ(M::safetyRows(false), 5);
    EXPECT_EQ(M::safetyRow(true), 32);
}

TEST(KeepAwakeMetrics, PanelDropsSectionsInOrder)
{
    const M::Layout roomy = M::layout(metricsIdle, false, 1000, false);
    EXPECT_TRUE(roomy.flow && roomy.choice && roomy.keepNow && roomy.safety);
    EXPECT_EQ(roomy.height, 316);
    EXPECT_FALSE(roomy.overflows);

    const M::Layout tight = M::layout(metricsIdle, false, 313, false);
    EXPECT_FALSE(tight.flow);
    EXPECT_TRUE(tight.safety);
    EXPECT_EQ(tight.height, 256);
    EXPECT_FALSE(tight.overflows);

    // Holder rows shrink to one before the safety line goes.
    const M::Layout holders = M::layout(metricsHolding(5), false, 110 + 66 + 44 + 24 + 16 + 4 * 12, false);
    EXPECT_EQ(holders.holderRows, 1);
    EXPECT_TRUE(holders.safety);
    EXPECT_EQ(holders.hiddenHolders, 4);
    const M::Layout none = M::layout(metricsHolding(0), false, 1000, false);
    EXPECT_EQ(none.holderRows, 1);
    EXPECT_EQ(none.hiddenHolders, 0);

    // The recap keeps its flow while its rows shrink, then loses the safety line, then the flow.
    const M::Layout recap = M::layout(metricsRecap(7), false, 1000, false);
    EXPECT_EQ(recap.recapRows, 4);
    EXPECT_TRUE(recap.flow);
    const M::Layout recapTight = M::layout(metricsRecap(7), false, 110 + 40 + 46 + 3 * 12, false);
    EXPECT_EQ(recapTight.recapRows, 1);
    EXPECT_TRUE(recapTight.flow);
    EXPECT_FALSE(recapTight.safety);

    const M::Layout zero = M::layout(metricsHolding(3), true, 0, true);
    EXPECT_TRUE(zero.overflows);
    EXPECT_TRUE(zero.helperCard && zero.quickTimer);
    EXPECT_FALSE(zero.flow || zero.choice || zero.safety);
    EXPECT_EQ(zero.height, M::height(zero));
    EXPECT_EQ(M::layout(metricsHolding(-3), false, 1000, false).hiddenHolders, 0);
}

TEST(KeepAwakeMetrics, RadarTrimsOtherRowsFirst)
{
    EXPECT_EQ(M::radar(0, 0, 1000), (M::RadarLayout{0, 0, 0, 224, false}));
    EXPECT_EQ(M::radar(-2, -1, 1000), (M::RadarLayout{0, 0, 0, 224, false}));
    // Own card of 3 rows: 232; one other row: 68; gap and footnote: 42.
    const M::RadarLayout tight = M::radar(3, 10, 344); // 232 + 68 + 42, rounded up
    EXPECT_EQ(tight.mineRows, 3);
    EXPECT_EQ(tight.otherRows, 1);
    EXPECT_EQ(tight.hiddenOthers, 9);
    EXPECT_FALSE(tight.overflows);
    const M::RadarLayout tighter = M::radar(3, 10, 240); // 144 + 52 + 42, rounded up
    EXPECT_EQ(tighter.mineRows, 1);
    EXPECT_EQ(tighter.otherRows, 0);
    EXPECT_FALSE(tighter.overflows);
    EXPECT_TRUE(M::radar(3, 10, 0).overflows);
}

} // namespace
} // namespace quendle
