#include "Wembrel/platform/ScreenCoordinates.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(ScreenCoordinates, FlipsAroundThePrimaryScreenAndBack)
{
    struct Case { QRectF spec; double primaryHeight; QRectF qt; };
    const Case cases[] = {
        // The notch of a 1080-high primary screen sits at its top edge.
        {{800, 1048, 320, 32}, 1080, {800, 0, 320, 32}},
        {{0, 0, 1920, 1080}, 1080, {0, 0, 1920, 1080}},
        // A screen above the primary one has a negative Qt y.
        {{0, 1080, 1280, 800}, 1080, {0, -800, 1280, 800}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ScreenCoordinates::toQt(c.spec, c.primaryHeight), c.qt);
        EXPECT_EQ(ScreenCoordinates::fromQt(c.qt, c.primaryHeight), c.spec);
    }
}
