#include "WembrelCore/panel/PanelRim.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PanelRim, StyleChoiceAndDebugOverride)
{
    using S = PanelRim::Style;
    EXPECT_EQ(PanelRim::defaultStyle, S::simulated);
    EXPECT_EQ(PanelRim::style(S::glass, true, false), S::glass);
    EXPECT_EQ(PanelRim::style(S::glass, true, true), S::simulated);
    EXPECT_EQ(PanelRim::style(S::glass, false, false), S::simulated);
    for (bool available : {false, true})
        for (bool reduce : {false, true})
            EXPECT_EQ(PanelRim::style(S::off, available, reduce), S::off);

    EXPECT_EQ(PanelRim::styleFromDebugValue(std::nullopt), std::nullopt);
    EXPECT_EQ(PanelRim::styleFromDebugValue(QStringLiteral("glass")), S::glass);
    EXPECT_EQ(PanelRim::styleFromDebugValue(QStringLiteral("static")), S::simulated);
    EXPECT_EQ(PanelRim::styleFromDebugValue(QStringLiteral("simulated")), S::simulated);
    EXPECT_EQ(PanelRim::styleFromDebugValue(QStringLiteral("off")), S::off);
    EXPECT_EQ(PanelRim::styleFromDebugValue(QStringLiteral("Off")), std::nullopt);
    EXPECT_EQ(PanelRim::styleFromDebugValue(QString()), std::nullopt);
}

TEST(PanelRim, Measures)
{
    EXPECT_DOUBLE_EQ(PanelRim::startDistance(200), 100);
    EXPECT_DOUBLE_EQ(PanelRim::startDistance(520), 184);
    EXPECT_DOUBLE_EQ(PanelRim::startDistance(-10), 0);
    EXPECT_DOUBLE_EQ(PanelRim::startLocation(200), 0.5);
    EXPECT_DOUBLE_EQ(PanelRim::startLocation(0), 1);

    struct Case {
        double scale;
        bool contrast;
        double width;
    };
    const Case cases[] = {
        {1, false, 1}, {2, false, 1}, {2, true, 1.5}, {3, true, 4.0 / 3}, {0.5, false, 1}, {0.5, true, 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(PanelRim::width(c.scale, c.contrast), c.width) << c.scale << c.contrast;

    EXPECT_DOUBLE_EQ(PanelRim::strength(true), 1.6);
    EXPECT_DOUBLE_EQ(PanelRim::strength(false), 1);
}
