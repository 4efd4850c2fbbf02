#include "WembrelCore/home/HomeCanvas.h"

#include <gtest/gtest.h>

using namespace quendle;
using W = WidgetSize;
using Slot = HomeCanvas::Slot;

TEST(HomeCanvas, FirstFitPacking)
{
    struct Case {
        QList<W> sizes;
        int columns;
        QList<Slot> placed;
        int rows;
    };
    const Case cases[] = {
        {{W::large, W::small, W::small, W::medium}, 4, {{0, 0, 2, 2}, {2, 0, 1, 1}, {3, 0, 1, 1}, {2, 1, 2, 1}}, 2},
        {{W::medium, W::large, W::small}, 4, {{0, 0, 2, 1}, {2, 0, 2, 2}, {0, 1, 1, 1}}, 2},
        {{W::small, W::medium, W::large}, 1, {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 2}}, 4},
        {{W::medium, W::medium}, 3, {{0, 0, 2, 1}, {0, 1, 2, 1}}, 2},
        // A later small widget fills the hole beside an earlier wide one.
        {{W::medium, W::medium, W::small}, 3, {{0, 0, 2, 1}, {0, 1, 2, 1}, {2, 0, 1, 1}}, 2},
        {{W::small, W::large}, 0, {{0, 0, 1, 1}, {0, 1, 1, 2}}, 3},
        {{}, 4, {}, 0},
    };
    for (const Case &c : cases) {
        const auto placed = HomeCanvas::pack(c.sizes, c.columns);
        EXPECT_EQ(placed, c.placed) << "columns " << c.columns << ", " << c.sizes.size() << " widgets";
        EXPECT_EQ(HomeCanvas::rows(placed), c.rows);
    }
}
