#include <gtest/gtest.h>

#include "WembrelCore/hovercards/HoverCardPlacement.h"

using namespace quendle;

TEST(HoverCardPlacement, VerticalSideAndFallback)
{
    struct Case {
        const char *what;
        QRectF anchor;
        QSizeF size;
        QRectF container;
        bool preferAbove;
        double y;
    };
    const QRectF box(0, 0, 400, 300);
    const QSizeF card(240, 100);
    const Case cases[] = {
        {"below fits", {150, 40, 40, 20}, card, box, false, 66},
        {"below too low, goes above", {150, 200, 40, 20}, card, box, false, 94},
        {"above preferred but too high", {150, 50, 40, 20}, card, box, true, 76},
        {"above preferred and fits", {150, 200, 40, 20}, card, box, true, 94},
        {"neither fits", {150, 80, 40, 20}, {240, 150}, {0, 0, 400, 200}, false, 42},
        {"taller than the container", {150, 40, 40, 20}, {240, 120}, {0, 0, 400, 100}, false, 8},
        // 186 + 6 + 100 = 292 = 300 - 8: an exact fit counts.
        {"exact fit below", {150, 166, 40, 20}, card, box, false, 192},
        // 114 - 6 - 100 = 8: exactly at the top inset.
        {"exact fit above", {150, 114, 40, 200}, card, box, true, 8},
        {"container offset", {150, 40, 40, 20}, card, {0, 20, 400, 300}, false, 66},
    };
    for (const Case &c : cases) {
        const QRectF r = HoverCardPlacement::place(c.anchor, c.size, c.container, std::nullopt, c.preferAbove);
        EXPECT_DOUBLE_EQ(r.y(), c.y) << c.what;
        EXPECT_EQ(r.size(), c.size) << c.what;
    }
}

TEST(HoverCardPlacement, HorizontalAxisAndBounds)
{
    const QRectF box(0, 0, 400, 300);
    const QRectF anchor(150, 40, 40, 20);
    const QSizeF card(240, 100);
    EXPECT_EQ(HoverCardPlacement::place(anchor, card, box, std::nullopt, false), QRectF(50, 66, 240, 100));
    EXPECT_DOUBLE_EQ(HoverCardPlacement::place(anchor, card, box, 30.0, false).x(), 8);
    EXPECT_DOUBLE_EQ(HoverCardPlacement::place(anchor, card, box, 390.0, false).x(), 152);
    // A given axis wins over the anchor's centre.
    EXPECT_DOUBLE_EQ(HoverCardPlacement::place(anchor, card, box, 200.0, false).x(), 80);
    // Wider than the container: held at the left bound.
    EXPECT_DOUBLE_EQ(HoverCardPlacement::place(anchor, card, {0, 0, 200, 300}, std::nullopt, false).x(), 8);
    EXPECT_DOUBLE_EQ(HoverCardPlacement::place(anchor, card, {100, 0, 200, 300}, 400.0, false).x(), 108);
}
