#include "WembrelCore/motion/MotionPreset.h"

#include <gtest/gtest.h>

using namespace quendle;
using C = MotionSpec::Curve;

TEST(MotionPreset, TableAndDescriptions)
{
    struct Case {
        MotionPreset preset;
        const char *description;
        bool moves;
    };
    const Case cases[] = {
        {MotionPreset::hoverIn, "smooth(0.15, bounce 0.0)", false},
        {MotionPreset::hoverOut, "smooth(0.25, bounce 0.0)", false},
        {MotionPreset::pressDown, "snappy(0.12, bounce 0.0)", false},
        {MotionPreset::pressUp, "snappy(0.3, bounce 0.0)", false},
        {MotionPreset::open, "spring(0.32, bounce 0.1)", true},
        {MotionPreset::close, "smooth(0.24, bounce 0.0)", true},
        {MotionPreset::navigate, "snappy(0.4, bounce 0.08)", true},
        {MotionPreset::hero, "smooth(0.45, bounce 0.0)", true},
        {MotionPreset::release, "spring(0.35, bounce 0.12)", true},
        {MotionPreset::alert, "bouncy(0.5, bounce 0.2)", true},
        {MotionPreset::linkedIn, "smooth(0.16, bounce 0.0)", false},
        {MotionPreset::linkedOut, "smooth(0.24, bounce 0.0)", false},
        {MotionPreset::numeric, "snappy(0.3, bounce 0.0)", false},
        {MotionPreset::disclose, "smooth(0.35, bounce 0.0)", true},
    };
    const auto all = enumCases<MotionPreset>();
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(all[i], c.preset);
        EXPECT_EQ(spec(c.preset).description(), QString::fromLatin1(c.description));
        EXPECT_EQ(movesContent(c.preset), c.moves) << c.description;
        EXPECT_EQ(spec(c.preset, false), spec(c.preset));
        const MotionSpec reduced = spec(c.preset, true);
        EXPECT_EQ(reduced.bounce, 0.0);
        if (c.moves)
            EXPECT_EQ(reduced, (MotionSpec{C::smooth, 0.15, 0}));
        else
            EXPECT_EQ(reduced, (MotionSpec{spec(c.preset).curve, spec(c.preset).duration, 0}));
    }
}

TEST(MotionPreset, RawValuesAreCaseNames)
{
    EXPECT_EQ(enumName(MotionPreset::hoverIn), QStringLiteral("hoverIn"));
    EXPECT_EQ(enumName(MotionPreset::linkedOut), QStringLiteral("linkedOut"));
    EXPECT_EQ(enumFromName<MotionPreset>(u"disclose"), MotionPreset::disclose);
    EXPECT_FALSE(enumFromName<MotionPreset>(u"Disclose").has_value());
    EXPECT_FALSE(enumFromName<MotionPreset>(u"wobble").has_value());
}

TEST(MotionSpec, EqualityCoversBounceAndDescriptionKeepsFractions)
{
    EXPECT_NE((MotionSpec{C::spring, 0.3, 0.1}), (MotionSpec{C::spring, 0.3, 0.2}));
    EXPECT_EQ((MotionSpec{C::bouncy, 1, 0}).description(), QStringLiteral("bouncy(1.0, bounce 0.0)"));
    EXPECT_EQ((MotionSpec{C::spring, 0.1 + 0.2, 0}).description(),
              QStringLiteral("spring(0.30000000000000004, bounce 0.0)"));
}
