#include <gtest/gtest.h>

#include "DesignSystem/gauges/MetaChip.h"
#include "DesignSystem/tokens/DSColor.h"

using namespace quendle;

TEST(MetaChip, BareOrFilledAtItsIdealSize)
{
    DSMetaChip bare(QStringLiteral("main"), QStringLiteral("arrow.triangle.branch"), DS::Color::secondary, std::nullopt);
    EXPECT_EQ(bare.symbolRect().left(), 0);
    EXPECT_EQ(bare.textRect().left(), bare.symbolRect().right() + 4);
    EXPECT_NEAR(bare.textRect().right(), bare.width(), 1);
    EXPECT_EQ(bare.accessibleName(), QStringLiteral("main"));

    DSMetaChip filled(QStringLiteral("main"), QStringLiteral("arrow.triangle.branch"), DS::Color::info,
                      DS::Color::infoFill);
    EXPECT_EQ(filled.symbolRect().left(), 8);
    EXPECT_NEAR(filled.width() - filled.textRect().right(), 8, 1);
    EXPECT_EQ(filled.height(), bare.height());
    EXPECT_EQ(filled.width(), bare.width() + 16);
    EXPECT_NEAR(filled.textRect().top(), 1, 0.5 + 1e-9);

    // A long text never wraps or shrinks: the chip is fixed at its ideal size.
    DSMetaChip long_(QStringLiteral("feature/a-very-long-branch-name-for-testing"), QStringLiteral("clock"),
                     DS::Color::secondary, std::nullopt);
    EXPECT_EQ(long_.minimumSize(), long_.sizeHint());
    EXPECT_EQ(long_.maximumSize(), long_.sizeHint());
    EXPECT_GT(long_.width(), 200);
}

TEST(MetaChip, DonePillIsA24PointCapsule)
{
    DSDonePill pill(QStringLiteral("Saved"));
    EXPECT_EQ(pill.height(), 24);
    EXPECT_EQ(pill.symbolRect().left(), 10);
    EXPECT_NEAR(pill.width() - pill.textRect().right(), 10, 1);
    EXPECT_EQ(pill.minimumSize(), pill.maximumSize());
    EXPECT_EQ(pill.accessibleName(), QStringLiteral("Saved"));
}
