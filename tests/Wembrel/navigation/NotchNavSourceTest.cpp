#include "Wembrel/navigation/NotchNavSource.h"
#include "DesignSystem/tokens/AnimationClock.h"

#include "NotchModelFixture.h"

using namespace quendle;

using NotchNavSourceTest = NotchModelTest;

// The stacks see the model's navigation move frame by frame along its spring.
TEST_F(NotchNavSourceTest, FollowsTheNavigationAlongItsAnimation)
{
    AnimationClock &clock = AnimationClock::shared();
    clock.setManual(true);
    open();
    NotchNavSource source(*model);
    int changes = 0;
    QObject::connect(&source, &NavSource::navStateChanged, [&] { ++changes; });

    model->beginNavTransition(NavSpec{}, std::make_pair(QStringLiteral("list"), QStringLiteral("detail")), [] {});
    NavState state = source.navState();
    EXPECT_TRUE(state.inFlight());
    EXPECT_EQ(state.progress, 0);
    EXPECT_EQ(state.target, 1);
    ASSERT_TRUE(state.spec);

    scheduler.advance(0.05); // the model's warm-up passes: it asks for progress 1 in a spring
    EXPECT_EQ(source.navState().progress, 0);
    clock.advance(0.1);
    const double mid = source.navState().progress;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    clock.advance(3);
    EXPECT_EQ(source.navState().progress, 1);
    EXPECT_GT(changes, 3);

    settle();
    EXPECT_FALSE(source.navState().inFlight());
    clock.setManual(false);
}
