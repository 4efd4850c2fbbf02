#include "WembrelCore/panel/PanelScroll.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PanelScrollKeys, KeyCodesAndTargets)
{
    using K = PanelScrollKeys::Key;
    EXPECT_EQ(PanelScrollKeys::key(126), K::up);
    EXPECT_EQ(PanelScrollKeys::key(125), K::down);
    EXPECT_EQ(PanelScrollKeys::key(116), K::pageUp);
    EXPECT_EQ(PanelScrollKeys::key(121), K::pageDown);
    EXPECT_EQ(PanelScrollKeys::key(115), K::home);
    EXPECT_EQ(PanelScrollKeys::key(119), K::end);
    EXPECT_EQ(PanelScrollKeys::key(117), std::nullopt);

    struct Row {
        K key;
        double offset;
        double visible;
        double content;
        double target;
    };
    const Row rows[] = {
        {K::pageDown, 650, 300, 1000, 700}, // page 260, clamped to the end
        {K::pageUp, 100, 300, 1000, 0},
        {K::pageDown, 0, 60, 1000, 40}, // a page is at least a line
        {K::down, 100, 300, 1000, 140},
        {K::up, 20, 300, 1000, 0},
        {K::home, 555, 300, 1000, 0},
        {K::end, 0, 300, 1000, 700},
        {K::down, 0, 300, 200, 0}, // nothing to scroll
        {K::end, 0, 300, 200, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.key) << " from " << row.offset);
        EXPECT_EQ(PanelScrollKeys::target(row.key, row.offset, row.visible, row.content), row.target);
    }
}

TEST(PanelScrollFade, EdgesShowOnlyPastOnePoint)
{
    using Edges = PanelScrollFade::Edges;
    EXPECT_EQ(PanelScrollFade::edges(0.5, 300, 1000), (Edges{false, true}));
    EXPECT_EQ(PanelScrollFade::edges(2, 300, 1000), (Edges{true, true}));
    EXPECT_EQ(PanelScrollFade::edges(700, 300, 1000), (Edges{true, false}));
    EXPECT_EQ(PanelScrollFade::edges(699, 300, 1000), (Edges{true, false}));
    EXPECT_EQ(PanelScrollFade::edges(0, 300, 200), (Edges{false, false}));
}

TEST(PanelScrollIndicator, KnobLengthAndPosition)
{
    using Knob = PanelScrollIndicator::Knob;
    EXPECT_EQ(PanelScrollIndicator::knob(0, 200, 201), std::nullopt);
    EXPECT_EQ(PanelScrollIndicator::knob(0, 0, 500), std::nullopt);
    EXPECT_EQ(PanelScrollIndicator::knob(0, 200, 2000), (Knob{24, 0}));
    EXPECT_EQ(PanelScrollIndicator::knob(1800, 200, 2000), (Knob{24, 176}));
    EXPECT_EQ(PanelScrollIndicator::knob(5000, 200, 2000), (Knob{24, 176}));
    EXPECT_EQ(PanelScrollIndicator::knob(-30, 200, 2000), (Knob{24, 0}));
    EXPECT_EQ(PanelScrollIndicator::knob(100, 200, 400), (Knob{100, 50}));

    EXPECT_EQ(PanelScrollKey::surface(Surface::dev), QStringLiteral("surface.dev"));
    EXPECT_EQ(PanelScrollKey::detail(QStringLiteral("weather")), QStringLiteral("detail.weather"));
}

TEST(SurfaceSwipe, StepAndTarget)
{
    EXPECT_EQ(SurfaceSwipe::step(10, 20, 0, 5), 16);   // rubber band past the first surface
    EXPECT_EQ(SurfaceSwipe::step(10, 20, 2, 5), 30);   // free in the middle
    EXPECT_EQ(SurfaceSwipe::step(10, -20, 0, 5), -10); // moving back in is free
    EXPECT_EQ(SurfaceSwipe::step(-10, -20, 4, 5), -16);
    EXPECT_EQ(SurfaceSwipe::step(5, -20, 4, 5), -15);

    struct Row {
        double offset;
        double velocity;
        double width;
        int index;
        std::optional<int> target;
    };
    const Row rows[] = {
        {-55, 0, 180, 2, 3},    {-54, 0, 180, 2, std::nullopt}, {0, 900, 180, 2, 1},
        {0, 800, 180, 2, std::nullopt}, {0, -800, 180, 2, std::nullopt}, {0, -801, 708, 2, 3},
        {61, 0, 708, 2, 1},     {60, 0, 708, 2, std::nullopt}, {100, 0, 708, 0, std::nullopt},
        {-100, 0, 708, 4, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.offset << " / " << row.velocity << " @ " << row.index);
        EXPECT_EQ(SurfaceSwipe::target(row.offset, row.velocity, row.width, row.index, 5), row.target);
    }
}
