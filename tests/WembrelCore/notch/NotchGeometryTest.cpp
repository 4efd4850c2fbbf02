#include "WembrelCore/notch/NotchGeometry.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace quendle::NotchGeometry;

namespace {

// A 1512 x 982 screen whose menu bar is split by a 200 x 32 hardware notch.
NotchScreen notchScreen(double notchWidth = 200, double safeTop = 32)
{
    const double left = (1512 - notchWidth) / 2;
    return NotchScreen{QRectF(0, 0, 1512, 982), QRectF(0, 0, 1512, 950), safeTop,
                       QRectF(0, 982 - safeTop, left, safeTop), QRectF(left + notchWidth, 982 - safeTop, left, safeTop)};
}

NotchMetrics notchMetrics(double width = 200, double height = 32)
{
    return NotchMetrics{QSizeF(width, height), 756, 982, 0, true};
}

void expectRect(const QRectF &actual, double x, double y, double w, double h)
{
    EXPECT_DOUBLE_EQ(actual.x(), x);
    EXPECT_DOUBLE_EQ(actual.y(), y);
    EXPECT_DOUBLE_EQ(actual.width(), w);
    EXPECT_DOUBLE_EQ(actual.height(), h);
}

} // namespace

TEST(NotchGeometry, MetricsTellNotchScreensFromIslandScreens)
{
    const NotchLayoutConfig config;
    NotchScreen noAux = notchScreen();
    noAux.auxLeft.reset();
    NotchScreen noSafeTop = notchScreen(200, 0);
    NotchScreen overlapping = notchScreen();
    overlapping.auxRight = QRectF(600, 950, 900, 32);
    NotchScreen offset{QRectF(1512, 100, 1920, 1080), QRectF(1512, 100, 1920, 1050), 0, std::nullopt, std::nullopt};

    struct Row {
        const char *name;
        NotchScreen screen;
        NotchMetrics expected;
    };
    const Row rows[] = {
        {"notch", notchScreen(), NotchMetrics{QSizeF(200, 32), 756, 982, 0, true}},
        {"missing aux area", noAux, NotchMetrics{QSizeF(184, 32), 756, 982, 0, false}},
        {"zero safe top", noSafeTop, NotchMetrics{QSizeF(184, 32), 756, 982, 0, false}},
        {"right area not right of left", overlapping, NotchMetrics{QSizeF(184, 32), 756, 982, 0, false}},
        {"secondary display", offset, NotchMetrics{QSizeF(184, 32), 2472, 1180, 0, false}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(metrics(row.screen, config), row.expected);
    }

    NotchLayoutConfig island;
    island.islandSize = QSizeF(200, 28);
    island.islandTopInset = 6;
    const NotchMetrics m = metrics(noAux, island);
    EXPECT_EQ(m.notchSize, QSizeF(200, 28));
    EXPECT_DOUBLE_EQ(m.topInset, 6);
    expectRect(notchRect(m), 656, 982 - 6 - 28, 200, 28);
}

TEST(NotchGeometry, EvenWidthAndWindowFrame)
{
    EXPECT_DOUBLE_EQ(evenWidth(708), 708);
    EXPECT_DOUBLE_EQ(evenWidth(708.2), 710);
    EXPECT_DOUBLE_EQ(evenWidth(709), 710);
    EXPECT_DOUBLE_EQ(evenWidth(0), 0);

    const NotchLayoutConfig config;
    struct Row {
        double notchWidth;
        double innerWidth;
    };
    for (const Row &row : {Row{200, 708}, Row{500, 756}, Row{453.3, 710}}) {
        SCOPED_TRACE(row.notchWidth);
        const QRectF frame = panelFrame(notchMetrics(row.notchWidth), config);
        EXPECT_DOUBLE_EQ(frame.width(), row.innerWidth + 60);
        EXPECT_DOUBLE_EQ(frame.x() + frame.width() / 2, 756);
    }

    // Panel, gap, dock, gap, overflow strip and shadow room, hanging from the top.
    NotchMetrics island = notchMetrics();
    island.topInset = 4;
    const QRectF frame = panelFrame(island, config);
    EXPECT_DOUBLE_EQ(frame.height(), 4 + 520 + 12 + 44 + 8 + 44 + 30);
    EXPECT_DOUBLE_EQ(frame.y() + frame.height(), 982);
}

TEST(NotchGeometry, NamedRectanglesWithDefaults)
{
    const NotchLayoutConfig config;
    const NotchMetrics m = notchMetrics();

    expectRect(notchRect(m), 656, 950, 200, 32);
    expectRect(earsRect(m, config), 576, 950, 360, 32);
    expectRect(panelRect(m, config), 402, 722, 708, 260);
    expectRect(dockRect(m, config), 586, 722 - 12 - 44, 340, 44);
    EXPECT_DOUBLE_EQ(overflowRect(m, config).y() + 44, dockRect(m, config).y() - 8);
    EXPECT_DOUBLE_EQ(overflowRect(m, config).width(), 0);
    expectRect(alertRect(m, config), 476, 850, 560, 132);
    expectRect(hoverRect(m, config), 646, 944, 220, 38);

    EXPECT_EQ(contentSize(NotchPresentation::closed, m, config), QSizeF(200, 32));
    EXPECT_EQ(contentSize(NotchPresentation::ears, m, config), QSizeF(360, 32));
    EXPECT_EQ(contentSize(NotchPresentation::expanded, m, config), QSizeF(708, 260));

    EXPECT_EQ(visibleRect(NotchPresentation::closed, m, config), notchRect(m));
    EXPECT_EQ(visibleRect(NotchPresentation::ears, m, config), earsRect(m, config));
    expectRect(visibleRect(NotchPresentation::expanded, m, config), 402, 666, 708, 316);
}

TEST(NotchGeometry, ConfigurationChangesTheRectangles)
{
    const NotchMetrics m = notchMetrics();
    struct Row {
        const char *name;
        NotchLayoutConfig config;
        NotchMetrics metrics;
        QRectF panel;
    };
    NotchLayoutConfig tall;
    tall.panelSize = QSizeF(708, 600);
    NotchLayoutConfig odd;
    odd.panelSize = QSizeF(709.3, 260);
    NotchLayoutConfig wideEars;
    wideEars.earWidth = 300; // 2 x 300 + 200 is wider than the preferred panel
    const Row rows[] = {
        {"height capped", tall, m, QRectF(402, 462, 708, 520)},
        {"odd width made even", odd, m, QRectF(401, 722, 710, 260)},
        {"ears widen the panel", wideEars, m, QRectF(356, 722, 800, 260)},
        {"tall notch lifts the height", NotchLayoutConfig{}, notchMetrics(200, 300), QRectF(402, 682, 708, 300)},
        {"tall notch still capped", NotchLayoutConfig{}, notchMetrics(200, 600), QRectF(402, 462, 708, 520)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(panelRect(row.metrics, row.config), row.panel);
    }

    NotchLayoutConfig extra;
    extra.earExtraRight = 40;
    expectRect(earsRect(m, extra), 576, 950, 400, 32);
    extra.earsHidden = true;
    EXPECT_EQ(earsRect(m, extra), notchRect(m));
    EXPECT_EQ(contentSize(NotchPresentation::ears, m, extra), QSizeF(200, 32));

    NotchLayoutConfig hidden;
    hidden.dockHidden = true;
    expectRect(dockRect(m, hidden), 756, 722, 0, 0);
    // Without the dock the expanded hit area is just the panel reaching 2 above the top.
    expectRect(hitRect(NotchPresentation::expanded, m, hidden), 402, 722, 708, 262);
}

TEST(NotchGeometry, HitTestsForEveryPresentation)
{
    const NotchMetrics m = notchMetrics();
    NotchLayoutConfig plain;
    NotchLayoutConfig open;
    open.overflowOpen = true;
    open.overflowWidth = 200;
    NotchLayoutConfig noDock;
    noDock.dockHidden = true;
    NotchLayoutConfig noEars;
    noEars.earsHidden = true;

    using P = NotchPresentation;
    struct Row {
        const char *name;
        P presentation;
        QPointF point;
        NotchLayoutConfig config;
        bool contains;
        bool keepsOpen;
    };
    const Row rows[] = {
        {"closed: over the notch", P::closed, {756, 960}, plain, true, true},
        {"closed: 1 above the top edge", P::closed, {756, 983}, plain, true, true},
        {"closed: 2 above the top edge", P::closed, {756, 984}, plain, false, false},
        {"closed: in the side margin of the hover area", P::closed, {648, 960}, plain, true, true},
        {"closed: in the strip below the notch", P::closed, {700, 946}, plain, true, true},
        {"closed: right edge is outside", P::closed, {866, 960}, plain, false, false},
        {"closed: over an ear position", P::closed, {600, 960}, plain, false, false},
        {"ears: over the left ear", P::ears, {580, 960}, plain, true, true},
        {"ears: 1 above the top edge", P::ears, {756, 983}, plain, true, true},
        {"ears: below the strip", P::ears, {756, 949}, plain, false, false},
        {"ears hidden: over the ear position", P::ears, {600, 960}, noEars, false, false},
        {"expanded: 1 above the top edge", P::expanded, {756, 983}, plain, true, true},
        {"expanded: in the panel", P::expanded, {420, 800}, plain, true, true},
        {"expanded: 10 left of the panel", P::expanded, {392, 800}, plain, false, true},
        {"expanded: 20 left of the panel", P::expanded, {382, 800}, plain, false, false},
        {"expanded: bridge under the panel", P::expanded, {600, 715}, plain, true, true},
        {"expanded: beside the bridge", P::expanded, {500, 715}, plain, false, true},
        {"expanded: in the dock", P::expanded, {756, 680}, plain, true, true},
        {"expanded: 10 below the dock", P::expanded, {756, 656}, plain, false, true},
        {"expanded: 20 below the dock", P::expanded, {756, 646}, plain, false, false},
        {"expanded: closed overflow strip", P::expanded, {756, 640}, plain, false, false},
        {"expanded: open overflow strip", P::expanded, {756, 640}, open, true, true},
        {"expanded: bridge to the overflow", P::expanded, {756, 660}, open, true, true},
        {"expanded: beside the overflow bridge", P::expanded, {600, 660}, open, false, true},
        {"expanded: under the overflow corridor", P::expanded, {756, 600}, open, false, true},
        {"expanded: dock hidden ignores its area", P::expanded, {756, 680}, noDock, false, false},
        {"expanded: dock hidden, panel bottom", P::expanded, {756, 722}, noDock, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(contains(row.presentation, row.point, m, row.config), row.contains);
        EXPECT_EQ(keepsOpen(row.presentation, row.point, m, row.config), row.keepsOpen);
    }
}

TEST(NotchGeometry, HintGrowScalesAboutTheTopCentre)
{
    const QRectF rect(100, 50, 200, 40);
    const AffineTransform t = hintGrow(rect);
    const QPointF topCentre = t.map(QPointF(200, 90));
    EXPECT_DOUBLE_EQ(topCentre.x(), 200);
    EXPECT_DOUBLE_EQ(topCentre.y(), 90);
    const QPointF corner = t.map(QPointF(100, 50));
    EXPECT_DOUBLE_EQ(corner.x(), 200 - 100 * 1.015);
    EXPECT_DOUBLE_EQ(corner.y(), 90 - 40 * 1.015);
}
