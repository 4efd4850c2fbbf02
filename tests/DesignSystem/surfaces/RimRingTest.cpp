#include <gtest/gtest.h>

#include "DesignSystem/surfaces/RimRing.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;

TEST(RimRing, EffectiveStyle)
{
    using S = PanelRim::Style;
    struct Case {
        std::optional<S> requested;
        bool glass, fallback, reduce;
        S effective;
    };
    for (const Case &c : {Case{std::nullopt, true, false, false, S::simulated}, Case{S::glass, true, false, false, S::glass},
                          Case{S::glass, false, false, false, S::simulated}, Case{S::glass, true, true, false, S::simulated},
                          Case{S::glass, true, false, true, S::simulated}, Case{S::off, true, false, false, S::off},
                          Case{S::simulated, false, false, false, S::simulated}})
        EXPECT_EQ(PanelRimView::effectiveStyle(c.requested, c.glass, c.fallback, c.reduce), c.effective);
}

TEST(RimRing, FadeUpTheSides)
{
    // 260 high, corners of 22: clear to half the height, 0.45 where the corners begin.
    QGradientStops stops = PanelRimView::fadeStops(260, 22);
    ASSERT_EQ(stops.size(), 4);
    EXPECT_DOUBLE_EQ(stops[1].first, 0.5);
    EXPECT_EQ(stops[1].second.alpha(), 0);
    EXPECT_NEAR(stops[2].first, 1 - 22.0 / 260, 1e-9);
    EXPECT_EQ(stops[3].first, 1);
    // A taller panel keeps the clear part to 184 points above the bottom.
    stops = PanelRimView::fadeStops(520, 22);
    EXPECT_NEAR(stops[1].first, 1 - 184.0 / 520, 1e-9);
    // Corners deeper than half the height: the 0.45 stop falls on the clear one.
    stops = PanelRimView::fadeStops(40, 30);
    EXPECT_DOUBLE_EQ(stops[2].first, stops[1].first);
}
