#include <gtest/gtest.h>

#include "DesignSystem/gauges/KeyedAnimations.h"
#include "DesignSystem/gauges/LevelBars.h"
#include "DesignSystem/tokens/AnimationClock.h"

using namespace quendle;

namespace {
QList<double> heights(const LevelBarsLayerView &view)
{
    QList<double> result;
    for (int i = 0; i < 6; ++i)
        result.append(view.bar(i).frame.height());
    return result;
}

bool bobbing(const LevelBarsLayerView &view, int bars)
{
    for (int i = 0; i < 6; ++i)
        if (view.animations(i).contains(QStringLiteral("level")) != (i < bars))
            return false;
    return true;
}
} // namespace

TEST(LevelBars, RestingBobbingAndLiveStates)
{
    AnimationClock::shared().setManual(true);
    LevelBarsLayerView view;
    EXPECT_EQ(view.sizeHint(), QSize(18, 14));
    const QList<double> resting{7, 11.9, 8.4, 10.5, 7, 7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(view.bar(i).frame.height(), resting[i], 1e-9) << i;
        EXPECT_EQ(view.bar(i).frame.center(), QPointF(1.5 + 5 * i, 7)) << i;
    }
    EXPECT_TRUE(view.bar(4).hidden);
    EXPECT_TRUE(view.bar(5).hidden);
    EXPECT_TRUE(bobbing(view, 0));

    view.setAnimating(true);
    EXPECT_TRUE(bobbing(view, 4));
    // The four bars move out of phase between 4 and 14 points.
    AnimationClock::shared().advance(0.1);
    QList<double> seen;
    for (int i = 0; i < 4; ++i) {
        const double h = view.presentedHeight(i);
        EXPECT_GE(h, 4);
        EXPECT_LE(h, 14);
        EXPECT_FALSE(seen.contains(h));
        seen.append(h);
    }

    view.setLive(true);
    EXPECT_TRUE(bobbing(view, 0));
    EXPECT_EQ(view.sizeHint(), QSize(28, 14));
    EXPECT_EQ(heights(view), QList<double>(6, 4));
    EXPECT_FALSE(view.bar(5).hidden);

    view.setLive(false);
    EXPECT_TRUE(bobbing(view, 4));
    EXPECT_NEAR(view.bar(1).frame.height(), 11.9, 1e-9);
    EXPECT_TRUE(view.bar(4).hidden);

    view.setAnimating(false);
    EXPECT_TRUE(bobbing(view, 0));
}

TEST(LevelBars, PushDrivesEveryLiveViewOnly)
{
    LevelBarsLayerView live;
    LevelBarsLayerView resting;
    live.setLive(true);
    const QList<double> before = heights(resting);

    LevelBarsLayerView::push({0, 0.5, 1, 2, -1, 0.25});
    EXPECT_EQ(heights(live), (QList<double>{4, 9, 14, 14, 4, 6.5}));
    EXPECT_EQ(live.bar(2).frame.center(), QPointF(11.5, 7));
    EXPECT_EQ(heights(resting), before);

    // A short list changes only the bars it reaches.
    LevelBarsLayerView::push({1, 1, 1});
    EXPECT_EQ(heights(live), (QList<double>{14, 14, 14, 14, 4, 6.5}));

    // A released live view leaves the registry: nothing dangles.
    const int count = LevelBarsLayerView::liveCount();
    {
        LevelBarsLayerView gone;
        gone.setLive(true);
        EXPECT_EQ(LevelBarsLayerView::liveCount(), count + 1);
    }
    EXPECT_EQ(LevelBarsLayerView::liveCount(), count);
    live.setLive(false);
    EXPECT_EQ(LevelBarsLayerView::liveCount(), count - 1);
    LevelBarsLayerView::push({1, 1, 1, 1, 1, 1});
    EXPECT_NEAR(live.bar(0).frame.height(), 7, 1e-9);
}

TEST(LevelBars, ShowingAgainRestartsTheBobbing)
{
    AnimationClock::shared().setManual(true);
    LevelBars bars(Qt::white, true, false);
    bars.setAttribute(Qt::WA_DontShowOnScreen);
    bars.show();
    EXPECT_TRUE(bobbing(bars, 4));
    bars.hide();
    EXPECT_TRUE(bobbing(bars, 0));
    bars.show();
    EXPECT_TRUE(bobbing(bars, 4));
    EXPECT_EQ(bars.bar(0).color, QColor(Qt::white));
}
