#include <gtest/gtest.h>


#include "DesignSystem/controls/Heatmap.h"
#include "DesignSystem/controls/Sparkline.h"
#include "DesignSystem/tokens/DSColor.h"

using namespace quendle;

TEST(SparkGeometry, ScaleAndBaseline)
{
    const QSizeF size(100, 40);
    // No samples: both ends are 0 and everything sits on the middle line.
    const SparkGeometry empty = SparkGeometry::make({}, std::nullopt, size);
    EXPECT_EQ(empty.lo, 0);
    EXPECT_EQ(empty.hi, 0);
    EXPECT_EQ(empty.y(5), 20);
    EXPECT_TRUE(empty.path(false).isEmpty());
    EXPECT_TRUE(empty.path(true).isEmpty());

    // A constant positive series runs along the top, its zero line at the bottom.
    const SparkGeometry flat = SparkGeometry::make({5, 5, 5}, std::nullopt, size);
    EXPECT_EQ(flat.lo, 0);
    EXPECT_EQ(flat.hi, 5);
    EXPECT_EQ(flat.point(1), QPointF(50, 0));
    EXPECT_EQ(flat.y(flat.baseline()), 40);

    // A series crossing zero keeps its zero line inside.
    const SparkGeometry crossing = SparkGeometry::make({-2, 2}, std::nullopt, size);
    EXPECT_EQ(crossing.y(crossing.baseline()), 20);
    // An explicit range is taken as is; samples outside it go beyond the edges.
    const SparkGeometry ranged = SparkGeometry::make({0, 200}, std::make_pair(0.0, 100.0), size);
    EXPECT_EQ(ranged.point(1), QPointF(100, -40));

    // One sample sits at the left edge; its curve is only a point.
    const SparkGeometry one = SparkGeometry::make({3}, std::nullopt, size);
    EXPECT_EQ(one.point(0).x(), 0);
}

TEST(SparkGeometry, CurveNeverOvershootsItsSamples)
{
    const QSizeF size(120, 60);
    const SparkGeometry spike = SparkGeometry::make({1, 1, 1, 9, 1, 1}, std::nullopt, size);
    const QPainterPath curve = spike.path(false);
    const double floorY = spike.y(1);
    const double topY = spike.y(9);
    for (int i = 0; i <= 400; ++i) {
        const QPointF p = curve.pointAtPercent(i / 400.0);
        EXPECT_LE(p.y(), floorY + 1e-6) << i;
        EXPECT_GE(p.y(), topY - 1e-6) << i;
    }
    // The flat stretch stays flat up to the sample before the spike.
    EXPECT_NEAR(curve.pointAtPercent(0.1).y(), floorY, 1e-6);

    // Two samples: a straight line; closed, down to the zero line and back.
    const SparkGeometry two = SparkGeometry::make({1, 3}, std::nullopt, size);
    const QPainterPath closed = two.path(true);
    EXPECT_TRUE(closed.contains(QPointF(60, 55)));
    EXPECT_FALSE(closed.contains(QPointF(10, 5)));
}

TEST(Sparkline, IndexUnderThePointer)
{
    struct Case {
        double x;
        int count;
        double width;
        std::optional<int> index;
    };
    for (const Case &c : {Case{0, 5, 100, 0}, Case{12.4, 5, 100, 0}, Case{12.5, 5, 100, 1}, Case{100, 5, 100, 4},
                          Case{250, 5, 100, 4}, Case{-30, 5, 100, 0}, Case{70, 1, 100, 0}, Case{10, 0, 100, std::nullopt},
                          Case{10, 5, 0, std::nullopt}})
        EXPECT_EQ(Sparkline::index(c.x, c.count, c.width), c.index) << c.x << " " << c.count << " " << c.width;
}

TEST(Sparkline, SharedCursorHoverAndThrottle)
{
    ChartCursor cursor;
    QList<std::optional<int>> told;
    Sparkline a({1, 2, 3, 4, 5}, DS::Color::ok, std::nullopt, &cursor, QStringLiteral("cpu"),
                [&](std::optional<int> i) { told << i; });
    Sparkline b({1, 2}, DS::Color::info, std::nullopt, &cursor, std::nullopt, {});
    a.resize(100, 40);
    b.resize(100, 40);

    a.hoverAt({51, 10}, 1.0);
    EXPECT_EQ(cursor.index(), 2);
    EXPECT_TRUE(a.isHoveredHere());
    EXPECT_FALSE(b.isHoveredHere());
    // Within the same sample's band: nothing new is written or told.
    a.hoverAt({55, 10}, 1.1);
    // Too soon after the last accepted event: dropped.
    a.hoverAt({99, 10}, 1.1 + 0.005);
    EXPECT_EQ(cursor.index(), 2);
    a.hoverAt({99, 10}, 1.1 + 0.01);
    EXPECT_EQ(cursor.index(), 4);
    EXPECT_EQ(told, (QList<std::optional<int>>{2, 4}));

    a.hoverEnded();
    EXPECT_EQ(cursor.index(), std::nullopt);
    EXPECT_FALSE(a.isHoveredHere());
    EXPECT_EQ(told.last(), std::nullopt);
}

namespace {
// The layer whose path holds the centre of a square.
const Heatmap::Layer *layerAt(const QList<Heatmap::Layer> &layers, int day, int hour)
{
    const QPointF centre(hour * Heatmap::pitch + 5, day * Heatmap::pitch + 5);
    for (const Heatmap::Layer &layer : layers) {
        if (layer.path.contains(centre))
            return &layer;
    }
    return nullptr;
}
} // namespace

TEST(Heatmap, LayersByLevelAndSelection)
{
    // No cells and no ramp: every square is empty.
    const QList<Heatmap::Layer> bare = Heatmap::layers({}, {}, std::nullopt);
    ASSERT_EQ(bare.size(), 2);
    for (int d = 0; d < 7; ++d)
        for (int h = 0; h < 24; ++h)
            ASSERT_EQ(layerAt(bare, d, h), &bare[0]);
    EXPECT_EQ(bare[0].color, DS::Color::heatEmpty);

    const QList<QColor> ramp{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
    const QList<Heatmap::Cell> cells{{0, 0, 0}, {0, 1, 1}, {0, 2, 4}, {0, 3, 9}, {0, 4, -3}};
    const QList<Heatmap::Layer> layers = Heatmap::layers(cells, ramp, std::nullopt);
    ASSERT_EQ(layers.size(), 12);
    EXPECT_EQ(layerAt(layers, 0, 0)->color, DS::Color::heatEmpty);
    EXPECT_EQ(layerAt(layers, 0, 1)->color, QColor(Qt::green));
    EXPECT_EQ(layerAt(layers, 0, 2)->color, QColor(Qt::magenta));
    EXPECT_EQ(layerAt(layers, 0, 3)->color, QColor(Qt::magenta));
    EXPECT_EQ(layerAt(layers, 0, 4)->color, QColor(Qt::red));
    EXPECT_EQ(layerAt(layers, 5, 20)->color, DS::Color::heatEmpty);

    // A selection keeps its row and column at full colour and dims the rest.
    const QList<Heatmap::Layer> selected = Heatmap::layers(cells, ramp, Heatmap::Cell{0, 2, 4});
    EXPECT_EQ(layerAt(selected, 0, 1)->id, layerAt(layers, 0, 1)->id);
    EXPECT_EQ(layerAt(selected, 4, 2)->id, 0);
    const Heatmap::Layer *dimmed = layerAt(selected, 4, 7);
    EXPECT_EQ(dimmed->id, 6);
    EXPECT_NEAR(dimmed->color.alphaF(), DS::Color::heatEmpty.alphaF() * 0.55, 0.01);
}

TEST(Heatmap, HoverSelectsBySquareAndPitch)
{
    Heatmap map({{2, 5, 3}}, {Qt::red, Qt::green}, {QStringLiteral("Mon")}, std::nullopt, QStringLiteral("heat"));
    EXPECT_EQ(map.sizeHint().height(), 102);
    int changed = 0;
    QObject::connect(&map, &Heatmap::selectionChanged, [&] { ++changed; });

    // The gap right of a square belongs to that square.
    map.hoverAt({5 * Heatmap::pitch + 11, 2 * Heatmap::pitch + 3}, 1.0);
    EXPECT_EQ(map.selection(), (Heatmap::Cell{2, 5, 3}));
    // Moving within it writes nothing more.
    map.hoverAt({5 * Heatmap::pitch + 2, 2 * Heatmap::pitch + 2}, 1.1);
    EXPECT_EQ(changed, 1);
    // An empty slot selects a level-0 cell.
    map.hoverAt({0, 6 * Heatmap::pitch}, 1.2);
    EXPECT_EQ(map.selection(), (Heatmap::Cell{6, 0, 0}));
    // Outside the grid: nothing selected.
    map.hoverAt({24 * Heatmap::pitch + 1, 0}, 1.3);
    EXPECT_EQ(map.selection(), std::nullopt);
    map.hoverAt({0, 0}, 1.4);
    map.hoverEnded();
    EXPECT_EQ(map.selection(), std::nullopt);
    EXPECT_EQ(changed, 5);
}
