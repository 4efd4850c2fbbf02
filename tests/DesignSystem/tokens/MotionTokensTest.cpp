#include <gtest/gtest.h>

#include <cmath>

#include "DesignSystem/tokens/AnimatedValue.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSMotion.h"

using namespace quendle;

TEST(MotionTokens, DampingFromBounce)
{
    EXPECT_DOUBLE_EQ(DS::Motion::dampingFraction(-0.5), 2);
    EXPECT_DOUBLE_EQ(DS::Motion::dampingFraction(1.5), 0);
    EXPECT_TRUE(std::isinf(DS::Motion::dampingFraction(-1)));
    EXPECT_TRUE(std::isinf(DS::Motion::dampingFraction(-3)));
    EXPECT_DOUBLE_EQ(DS::Motion::dampingFraction(0), 1);
    EXPECT_DOUBLE_EQ(DS::Motion::dampingFraction(0.2), 0.8);
}

TEST(MotionTokens, PresetSprings)
{
    const DS::Spring open = DS::Motion::animation(MotionPreset::open, false, 1);
    EXPECT_DOUBLE_EQ(open.response, 0.32);
    EXPECT_NEAR(open.dampingFraction, 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(open.speed, 1);
    EXPECT_NEAR(DS::Motion::animation(MotionPreset::navigate, false, 1).dampingFraction, 0.92, 1e-12);
    EXPECT_NEAR(DS::Motion::animation(MotionPreset::alert, false, 1).dampingFraction, 0.8, 1e-12);
    const DS::Spring reduced = DS::Motion::animation(MotionPreset::open, true, 1);
    EXPECT_DOUBLE_EQ(reduced.response, 0.15);
    EXPECT_DOUBLE_EQ(reduced.dampingFraction, 1);
    EXPECT_DOUBLE_EQ(DS::Motion::animation(MotionPreset::hoverIn, false, 0.5).speed, 0.5);
    EXPECT_EQ(DS::Motion::current(MotionPreset::hoverIn, false), DS::Motion::animation(MotionPreset::hoverIn, false, 1));
}

TEST(MotionTokens, SpringSettlesAndHalfSpeedTakesTwiceAsLong)
{
    const DS::Spring s{0.4, 1.0, 0, 1};
    EXPECT_DOUBLE_EQ(s.progress(0), 0);
    EXPECT_NEAR(s.progress(2), 1, 1e-6);
    DS::Spring slow = s;
    slow.speed = 0.5;
    EXPECT_NEAR(slow.progress(0.4), s.progress(0.2), 1e-12);
    EXPECT_NEAR(slow.settlingDuration(), 2 * s.settlingDuration(), 0.01);
    // A bouncy spring overshoots; a critically damped one never does.
    const DS::Spring bouncy{0.5, 0.5, 0, 1};
    double peak = 0;
    for (double t = 0; t < 1; t += 0.01)
        peak = std::max(peak, bouncy.progress(t));
    EXPECT_GT(peak, 1.05);
    for (double t = 0; t < 2; t += 0.01)
        EXPECT_LE(s.progress(t), 1 + 1e-12);
}

TEST(MotionTokens, LiveChangeRule)
{
    using DS::Motion::Live::animates;
    EXPECT_FALSE(animates(std::nullopt, 1, 0.05, false));
    EXPECT_FALSE(animates(0.5, 0.5, 0.05, true));
    EXPECT_TRUE(animates(0.5, 0.5001, 0.05, false));
    EXPECT_FALSE(animates(0.5, 0.54, 0.05, true));
    EXPECT_TRUE(animates(0.5, 0.55, 0.05, true));
    EXPECT_TRUE(animates(0.5, 0.45, DS::Motion::Live::ring, true));
}

TEST(AnimationClock, SteppedValueFollowsItsSpring)
{
    AnimationClock &clock = AnimationClock::shared();
    clock.setManual(true);
    AnimatedValue value(0);
    const DS::Spring spring{0.3, 1.0, 0, 1};
    value.setTarget(10, spring);
    EXPECT_TRUE(value.isAnimating());
    EXPECT_DOUBLE_EQ(value.value(), 0);
    clock.advance(0.1);
    EXPECT_NEAR(value.value(), 10 * spring.progress(0.1), 1e-9);
    clock.advance(5);
    EXPECT_DOUBLE_EQ(value.value(), 10);
    EXPECT_FALSE(value.isAnimating());
    // No animation: at once.
    value.setTarget(3, std::nullopt);
    EXPECT_DOUBLE_EQ(value.value(), 3);
}
