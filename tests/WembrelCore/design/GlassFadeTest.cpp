#include "WembrelCore/design/GlassFade.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace quendle;

TEST(GlassFade, FalloffAndOpacity)
{
    EXPECT_DOUBLE_EQ(GlassFade::falloff(0), 1);
    EXPECT_DOUBLE_EQ(GlassFade::falloff(-1), 1);
    EXPECT_NEAR(GlassFade::falloff(1), 0, 1e-12);
    EXPECT_NEAR(GlassFade::falloff(2), 0, 1e-12);
    EXPECT_GT(GlassFade::falloff(0.5), 0);
    EXPECT_LT(GlassFade::falloff(0.5), 1);

    const QSizeF notch(200, 32);
    EXPECT_DOUBLE_EQ(GlassFade::opacity(99, 31, notch), 1);
    EXPECT_DOUBLE_EQ(GlassFade::opacity(-99, 0, notch), 1);
    EXPECT_NEAR(GlassFade::opacity(350, 32, notch), 0, 1e-12);
    EXPECT_NEAR(GlassFade::opacity(0, 32 + 140, notch), 0, 1e-12);
    // A zero feather is a one-point edge, not a division by zero.
    EXPECT_NEAR(GlassFade::opacity(101, 32, notch, QSizeF(0, 0)), 0, 1e-12);
    EXPECT_GT(GlassFade::opacity(100.5, 32, notch, QSizeF(0, 0)), 0);
}

TEST(GlassFade, MaskCoversNotchAndFeather)
{
    const auto mask = GlassFade::mask(QSizeF(200, 32));
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->width, 350);
    EXPECT_EQ(mask->height, 86);
    EXPECT_EQ(mask->bytesPerRow, 4 * 350);
    EXPECT_EQ(mask->pixels.size(), 4 * 350 * 86);
    // Opaque over the notch (top centre), transparent at the outer corners.
    EXPECT_EQ(mask->alphaAt(175, 0), 255);
    EXPECT_EQ(mask->alphaAt(0, 85), 0);
    EXPECT_EQ(mask->alphaAt(349, 85), 0);
    // Symmetric about the centre line, and colour bytes stay 0.
    EXPECT_EQ(mask->alphaAt(100, 30), mask->alphaAt(249, 30));
    for (qsizetype i = 0; i < mask->pixels.size(); i += 4)
        ASSERT_EQ(mask->pixels[i] | mask->pixels[i + 1] | mask->pixels[i + 2], 0);
    // A pixel in the feather matches the point function at its centre.
    const double x = std::abs((40 + 0.5 - 175.0) * 2) - 100, y = (20 + 0.5) * 2 - 32;
    EXPECT_EQ(mask->alphaAt(40, 20), std::lround(GlassFade::opacity(x + 100, y + 32, QSizeF(200, 32)) * 255));

    EXPECT_FALSE(GlassFade::mask(QSizeF(0, 0), QSizeF(0, 0)).has_value());
}
