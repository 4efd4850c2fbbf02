#include "WembrelCore/panel/SurfaceLayout.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PanelHeightLimit, LimitsFollowTheScreen)
{
    struct Row {
        double notch;
        double visible;
        double panel;
        double adaptive;
    };
    const Row rows[] = {
        {32, 900, 368, 448},  // half the screen is more than the preferred height
        {32, 400, 260, 260},  // half the screen is below the floor
        {37, 1000, 372, 500}, // rounded down to a multiple of 4
        {32, 600, 300, 300},  // half the screen between floor and preferred
        {33, 0, 260, 260},    // floor 261 rounded down
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.notch << " / " << row.visible);
        EXPECT_EQ(PanelHeightLimit::maxHeight(row.notch, row.visible), row.panel);
        EXPECT_EQ(AdaptiveHeightLimit::maxHeight(row.notch, row.visible), row.adaptive);
    }

    EXPECT_EQ(AdaptiveHeightLimit::contentMax(368, 32, true), 264);
    EXPECT_EQ(AdaptiveHeightLimit::contentMax(368, 32, false), 304);
    EXPECT_EQ(AdaptiveHeightLimit::contentMax(50, 32, true), 0);
    EXPECT_FALSE(PanelHeightLimit::scrolls(104, 264, 368));
    EXPECT_TRUE(PanelHeightLimit::scrolls(104, 265, 368));
    EXPECT_EQ(SurfaceLayout::chrome(32, false), 64);
    EXPECT_EQ(SurfaceLayout::panelHeight(32, 200, true, 368), 304);
    EXPECT_EQ(SurfaceLayout::panelHeight(32, 400, true, 368), 368);
}

TEST(SurfaceLayout, SectionHeights)
{
    using S = SurfaceSection;
    struct Row {
        S section;
        double content;
        double atLimit400; // notch 32, so the room is 296
    };
    const Row rows[] = {
        {S::runtime, 312, 296},   {S::code, 280, 280},  {S::ai, 264, 264},      {S::toolbox, 280, 280},
        {S::clipboard, 280, 280}, {S::notes, 280, 280}, {S::shelf, 200, 200},   {S::keepAwake, 264, 264},
        {S::vitals, 240, 240},    {S::network, 264, 264}, {S::audio, 220, 220}, {S::maintenance, 340, 296},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(enumName(row.section).toStdString());
        EXPECT_EQ(SurfaceLayout::contentHeight(row.section), row.content);
        EXPECT_EQ(SurfaceLayout::sectionHeight(row.section, 32, 400, 0), row.atLimit400);
        EXPECT_EQ(SurfaceLayout::fittedContentHeight(row.section, 32, 400), row.atLimit400);
    }
    // Fixed sections ignore a tight limit; capped ones follow it.
    EXPECT_EQ(SurfaceLayout::sectionHeight(S::network, 32, 260, 0), 264);
    EXPECT_EQ(SurfaceLayout::sectionHeight(S::keepAwake, 32, 260, 0), 156);

    EXPECT_EQ(SurfaceLayout::sectionHeight(S::maintenance, 32, 400, -10), 296);
    EXPECT_EQ(SurfaceLayout::sectionHeight(S::maintenance, 32, 400, 12), 308);
    EXPECT_EQ(SurfaceLayout::sectionHeight(S::runtime, 32, 400, 12, 150.0), 162);
    EXPECT_EQ(SurfaceLayout::sectionHeight(S::code, 32, 400, 12, 150.0), 292);
    EXPECT_EQ(SurfaceLayout::sectionHeight(S::vitals, 32, 400, 0, std::nullopt), 240);
    EXPECT_EQ(VitalsMetrics::chartHeight + VitalsMetrics::spacing + VitalsMetrics::chipsHeight,
              SurfaceLayout::vitalsChartsHeight);
}

TEST(SurfaceLayout, DetailHeights)
{
    struct Row {
        const char *id;
        int zones;
        double natural;
        double fitted; // notch 32, limit 380
    };
    const Row rows[] = {
        {"worldClock", 0, 196, 196}, {"worldClock", 3, 196, 196},     {"worldClock", 4, 300, 300},
        {"worldClock", 9, 300, 300}, {"media", 0, 200, 200},          {"weather", 0, 304, 304},
        {"camera", 0, 300, 300},     {"dockEditor", 0, 264, 264},     {"keepAwake.rules", 0, 292, 292},
        {"keepAwake.radar", 0, 340, 340}, {"keepAwake.helper", 0, 364, 364}, {"audio.rules", 0, 236, 236},
        {"cleaning", 0, 212, 212},   {"clipboard.snippet", 0, 300, 300}, {"inbox", 0, 400, 316},
        {"calendar", 0, 400, 316},   {"messages", 0, 400, 316},       {"ai.session", 0, 400, 400},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " " << row.zones);
        const QString id = QString::fromUtf8(row.id);
        EXPECT_EQ(SurfaceLayout::detailContentHeight(id, row.zones), row.natural);
        EXPECT_EQ(SurfaceLayout::fittedDetailHeight(id, 32, 380, row.zones), row.fitted);
        EXPECT_EQ(SurfaceLayout::detailHeight(id, 32, 380, row.zones, std::nullopt), row.fitted);
    }
    EXPECT_EQ(SurfaceLayout::fittedDetailHeight(QStringLiteral("weather"), 32, 200, 0), 304);
    EXPECT_EQ(SurfaceLayout::detailHeight(QStringLiteral("inbox"), 32, 380, 0, 120.0), 120);
    EXPECT_FALSE(SurfaceLayout::WorldClockMetrics::scrolls(6));
    EXPECT_TRUE(SurfaceLayout::WorldClockMetrics::scrolls(7));
}
