#include <gtest/gtest.h>

#include <QHBoxLayout>

#include "DesignSystem/gauges/HUDBarView.h"
#include "DesignSystem/gauges/KeyedAnimations.h"
#include "DesignSystem/tokens/AnimationClock.h"

using namespace quendle;
using HUDBar::Effect;
using HUDBar::Level;

namespace {
AnimationClock &manualClock()
{
    AnimationClock::shared().setManual(true);
    return AnimationClock::shared();
}

// Lets every running animation end.
void settle()
{
    manualClock().advance(5);
}

// The largest value a sampled quantity reaches while the clock steps through `seconds`.
template <typename F>
double peak(F sample, double seconds)
{
    double best = sample();
    for (double t = 0; t < seconds; t += 0.0002) {
        manualClock().advance(0.0002);
        best = std::max(best, sample());
    }
    return best;
}
} // namespace

TEST(HUDBar, LevelClampsAndEffectFollowsTheChange)
{
    EXPECT_EQ(Level(1.4, false).value, 1);
    EXPECT_EQ(Level(-0.3, false).value, 0);
    EXPECT_EQ(Level(std::nan(""), false).value, 0);

    struct Case {
        std::optional<Level> old;
        Level next;
        bool reduce;
        Effect effect;
    };
    const Case cases[] = {
        {std::nullopt, {0.5, false}, false, Effect::pulse},
        {Level(0.5, false), {0.5, false}, false, Effect::none},
        {Level(0.4, false), {0.5, false}, true, Effect::none},
        {Level(0.7, false), {1, false}, false, Effect::edge},
        {Level(0.7, false), {0, false}, false, Effect::edge},
        {Level(0.7, false), {0.7, true}, false, Effect::mute},
        {std::nullopt, {0.7, true}, false, Effect::mute},
        {Level(0.7, true), {0.4, true}, false, Effect::none},
        {Level(0.7, true), {0.7, false}, false, Effect::pulse},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HUDBar::effect(c.old, c.next, c.reduce), c.effect) << c.next.value << " muted " << c.next.muted;
}

TEST(HUDBar, FirstLevelShowsAtOnceAndSwellsWithAGlow)
{
    manualClock();
    HUDBarLayerView bar;
    bar.resize(76, 4);
    bar.set(Level(0.5, false));
    EXPECT_EQ(bar.lastEffect(), Effect::pulse);
    EXPECT_FALSE(bar.fillAnimations().contains(QStringLiteral("fill")));
    EXPECT_EQ(bar.presentedFillWidth(), 38);
    EXPECT_TRUE(bar.trackAnimations().contains(QStringLiteral("pulse")));
    EXPECT_TRUE(bar.fillAnimations().contains(QStringLiteral("pulse")));
    EXPECT_EQ(bar.glowRadius(), 6);
    double tallest = 0;
    const double glow = peak(
        [&] {
            tallest = std::max(tallest, bar.presentedFillHeight());
            return bar.presentedGlow();
        },
        0.4);
    EXPECT_NEAR(glow, 0.55, 0.005);
    EXPECT_NEAR(tallest, 9, 0.02);
    // Everything ends by itself and leaves the model look.
    EXPECT_TRUE(bar.viewAnimations().isEmpty());
    EXPECT_TRUE(bar.trackAnimations().isEmpty());
    EXPECT_EQ(bar.presentedTrackHeight(), 4);

    // The same level again plays nothing.
    bar.set(Level(0.5, false));
    EXPECT_TRUE(bar.viewAnimations().isEmpty());
    EXPECT_TRUE(bar.fillAnimations().isEmpty());
}

TEST(HUDBar, WidthSpringsInsideTheRangeAndJumpsAtTheEnds)
{
    manualClock();
    HUDBarLayerView bar;
    bar.resize(100, 4);
    bar.set(Level(0.2, false));
    settle();

    bar.set(Level(0.6, false));
    ASSERT_TRUE(bar.fillAnimations().contains(QStringLiteral("fill")));
    EXPECT_EQ(bar.fillWidth(), 60);
    EXPECT_NEAR(bar.presentedFillWidth(), 20, 1e-9);
    manualClock().advance(0.05);
    const double midway = bar.presentedFillWidth();
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 60);

    // An interrupted spring continues from where the bar is drawn.
    bar.set(Level(0.3, false));
    EXPECT_NEAR(bar.presentedFillWidth(), midway, 1e-9);
    settle();
    EXPECT_EQ(bar.presentedFillWidth(), 30);

    // To an end: no spring, the edge glow instead.
    bar.set(Level(1, false));
    EXPECT_FALSE(bar.fillAnimations().contains(QStringLiteral("fill")));
    EXPECT_EQ(bar.presentedFillWidth(), 100);
    EXPECT_EQ(bar.lastEffect(), Effect::edge);
    EXPECT_EQ(bar.glowRadius(), 8);
    EXPECT_FALSE(bar.trackAnimations().contains(QStringLiteral("pulse")));
    EXPECT_NEAR(peak([&] { return bar.presentedGlow(); }, 0.7), 0.8, 0.005);

    bar.set(Level(0, false));
    EXPECT_EQ(bar.presentedFillWidth(), 0);
    EXPECT_EQ(bar.lastEffect(), Effect::edge);
}

TEST(HUDBar, MuteDimsAndSquashesAndMutedChangesPlayNothing)
{
    manualClock();
    HUDBarLayerView bar;
    bar.resize(100, 4);
    bar.set(Level(0.5, false));
    settle();

    bar.set(Level(0.5, true));
    EXPECT_EQ(bar.lastEffect(), Effect::mute);
    EXPECT_EQ(bar.opacity(), 0.35);
    EXPECT_EQ(bar.presentedOpacity(), 1); // dims from full
    EXPECT_EQ(bar.fillWidth(), 50);
    double lowest = 1;
    for (int i = 0; i < 1200; ++i) {
        manualClock().advance(0.0005);
        lowest = std::min(lowest, bar.presentedScaleY());
    }
    EXPECT_NEAR(lowest, 0.6, 0.005);
    EXPECT_EQ(bar.presentedOpacity(), 0.35);

    // A change while muted springs the width but plays no feedback.
    settle();
    bar.set(Level(0.7, true));
    EXPECT_EQ(bar.lastEffect(), Effect::none);
    EXPECT_TRUE(bar.fillAnimations().contains(QStringLiteral("fill")));
    EXPECT_FALSE(bar.viewAnimations().contains(QStringLiteral("glow")));
    EXPECT_EQ(bar.presentedOpacity(), 0.35);

    settle();
    bar.set(Level(0.7, false));
    EXPECT_EQ(bar.presentedOpacity(), 1);
    EXPECT_EQ(bar.lastEffect(), Effect::pulse);
}

TEST(HUDBar, ReducedMotionChangesEverythingAtOnce)
{
    manualClock();
    HUDBarView bar(0.3, false, true);
    bar.resize(76, 4);
    for (const Level &l : {Level(0.6, false), Level(1, false), Level(1, true), Level(0.2, false)}) {
        bar.apply(l.value, l.muted, true);
        EXPECT_TRUE(bar.fillAnimations().isEmpty());
        EXPECT_TRUE(bar.trackAnimations().isEmpty());
        EXPECT_TRUE(bar.viewAnimations().isEmpty());
        EXPECT_EQ(bar.presentedFillWidth(), 76 * l.value);
        EXPECT_EQ(bar.presentedOpacity(), l.muted ? 0.35 : 1);
    }
}

TEST(HUDBar, TakesAtMost76PointsAndLetsClicksThrough)
{
    manualClock();
    for (int offered : {120, 50}) {
        QWidget host;
        auto *layout = new QHBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new HUDBarView(0.5, false, false);
        layout->addWidget(bar);
        host.resize(offered, 4);
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.show();
        EXPECT_EQ(bar->size(), QSize(std::min(offered, 76), 4)) << offered;
        EXPECT_EQ(host.childAt(2, 2), nullptr);
    }
}
