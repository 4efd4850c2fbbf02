#include "NotchModelFixture.h"

#include "WembrelCore/navigation/NavMotion.h"

namespace quendle {

TEST_F(NotchModelTest, OpeningAModuleOnAClosedPanelOpensItDirectlyOnItsPage)
{
    QStringList habits;
    model->recordHabit = [&](const QString &habit) { habits.append(habit); };
    model->openModule(QStringLiteral("notes"));
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
    EXPECT_EQ(model->surface(), Surface::stash);
    EXPECT_EQ(model->section(Surface::stash), SurfaceSection::notes);
    EXPECT_EQ(model->navEpoch(), 0); // placed without a transition
    EXPECT_EQ(habits, QStringList{QStringLiteral("module:notes")});

    // Unknown modules go nowhere.
    model->openModule(QStringLiteral("nope"));
    EXPECT_EQ(model->surface(), Surface::stash);
}

TEST_F(NotchModelTest, OpeningAModuleOfTheShownSurfaceSwitchesItsSectionInPlace)
{
    open();
    model->jumpToSurface(Surface::dev, SurfaceSection::runtime);
    model->openModule(QStringLiteral("toolbox"));
    ASSERT_TRUE(model->navPair());
    EXPECT_EQ(*model->navPair(), std::make_pair(QStringLiteral("tab.runtime"), QStringLiteral("tab.toolbox")));
    EXPECT_EQ(model->section(Surface::dev), SurfaceSection::toolbox);
    EXPECT_EQ(model->navSpec()->pattern, NavPattern::sibling);
    EXPECT_EQ(model->navSpec()->scope, QStringLiteral("tab"));
}

TEST_F(NotchModelTest, DetailOpenedAndClosedBeforeSettlingReversesInPlace)
{
    open();
    model->openDetail(QStringLiteral("weather"));
    const int epoch = model->navEpoch();
    EXPECT_EQ(model->detail(), QStringLiteral("weather"));
    EXPECT_EQ(model->navProgress(), 0.0);
    scheduler.advance(0.1); // moving
    EXPECT_EQ(model->navProgress(), 1.0);
    model->closeDetail();
    EXPECT_EQ(model->navEpoch(), epoch);
    EXPECT_EQ(model->navTarget(), 0.0);
    EXPECT_FALSE(model->detail());
    EXPECT_TRUE(model->navigationInFlight());
    settle();
    EXPECT_FALSE(model->navigationInFlight());
    EXPECT_EQ(model->navProgress(), 0.0);
}

TEST_F(NotchModelTest, TransitionsSettleAfterTheirMotionAndSiblingsNeverReverse)
{
    open();
    model->showSurface(Surface::dev);
    const int first = model->navEpoch();
    model->showSurface(Surface::home);
    EXPECT_EQ(model->navEpoch(), first + 1); // the first was settled, a new one started
    EXPECT_EQ(model->navSettled(), first);
    EXPECT_EQ(model->surface(), Surface::home);

    // speed 1, sibling: 0.34 s motion, settled after 0.34 x factor + 0.017 s.
    scheduler.advance(0.034 + 0.34 * NavMotion::time(0.998) + 0.016);
    EXPECT_TRUE(model->navigationInFlight());
    scheduler.advance(0.002);
    EXPECT_FALSE(model->navigationInFlight());
}

TEST_F(NotchModelTest, NavigationDurationFollowsSpeedAndReduceMotion)
{
    NavSpec container;
    container.pattern = NavPattern::container;
    settings.setValue(Keys::animationSpeed, 4.0);
    EXPECT_DOUBLE_EQ(*model->navigationDuration(container), 0.09);
    settings.setValue(Keys::animationSpeed, 0.0);
    EXPECT_DOUBLE_EQ(*model->navigationDuration(container), 1.44);
    container.reduce = true;
    settings.setValue(Keys::animationSpeed, 1.0);
    EXPECT_DOUBLE_EQ(*model->navigationDuration(container), 0.15);
    model->animationsEnabled = false;
    EXPECT_FALSE(model->navigationDuration(container));
    EXPECT_FALSE(model->animation(MotionPreset::open));
    EXPECT_FALSE(model->motionSpec(MotionPreset::open));
}

TEST_F(NotchModelTest, WithoutAnimationsANavigationAppliesAndCompletesAtOnce)
{
    model->animationsEnabled = false;
    open();
    QStringList order;
    const int revision = model->adaptiveRevision();
    model->beginNavTransition(
        NavSpec{}, std::nullopt, [&] { order << QStringLiteral("apply"); }, [&] { order << QStringLiteral("done"); });
    EXPECT_EQ(order, (QStringList{QStringLiteral("apply"), QStringLiteral("done")}));
    EXPECT_EQ(model->navEpoch(), 0);
    EXPECT_EQ(model->adaptiveRevision(), revision + 1);
}

TEST_F(NotchModelTest, ReversedCompletionReplacesTheFirstOne)
{
    open();
    QStringList done;
    const auto pair = std::make_pair(QStringLiteral("a"), QStringLiteral("b"));
    model->beginNavTransition(NavSpec{}, pair, [] {}, [&] { done << QStringLiteral("first"); });
    model->beginNavTransition(NavSpec{}, std::make_pair(pair.second, pair.first), [] {},
                              [&] { done << QStringLiteral("second"); });
    settle();
    EXPECT_EQ(done, QStringList{QStringLiteral("second")});
}

TEST_F(NotchModelTest, ShowingTheCurrentSurfaceOnlyClosesTheMenuAndTheEditorPin)
{
    open();
    model->openPinnedEditor(std::nullopt, QStringLiteral("home"));
    model->setOverflowOpen(true);
    const int epoch = model->navEpoch();
    model->showSurface(Surface::home);
    EXPECT_FALSE(model->overflowOpen());
    EXPECT_FALSE(model->editorPinned());
    EXPECT_EQ(model->navEpoch(), epoch);
}

TEST_F(NotchModelTest, OpeningADetailEndsHomeEditingAndKeepsPinsForTheSamePage)
{
    open();
    model->setHomeEditing();
    ASSERT_TRUE(model->homeEditing());
    model->openDetail(QStringLiteral("media"));
    EXPECT_FALSE(model->homeEditing());
    EXPECT_FALSE(model->pins().contains(PinReasons::Reason::homeEdit));
    settle();
    model->setMediaPinned(true);
    model->setScrollGeometry(QStringLiteral("detail.media"), PanelScrollGeometry{40, 100, 300});
    const int epoch = model->navEpoch();
    model->openDetail(QStringLiteral("media"));
    EXPECT_TRUE(model->mediaPinned());
    EXPECT_TRUE(model->scrollGeometry().contains(QStringLiteral("detail.media")));
    EXPECT_EQ(model->navEpoch(), epoch + 1);
}

TEST_F(NotchModelTest, SectionsCycleAndSelectOnlyOnTheirSurface)
{
    open();
    model->jumpToSurface(Surface::stash, SurfaceSection::shelf);
    model->cycleSection(1);
    EXPECT_EQ(model->section(Surface::stash), SurfaceSection::clipboard);
    settle();
    model->cycleSection(-1);
    EXPECT_EQ(model->section(Surface::stash), SurfaceSection::shelf);
    settle();

    const int epoch = model->navEpoch();
    model->selectSection(SurfaceSection::code); // not on this surface
    model->selectSection(SurfaceSection::shelf); // already shown
    EXPECT_EQ(model->navEpoch(), epoch);

    model->jumpToSurface(Surface::focus);
    model->cycleSection(1);
    model->jumpToSurface(Surface::home);
    model->cycleSection(1);
    EXPECT_EQ(model->navEpoch(), epoch);
}

TEST_F(NotchModelTest, EscapeWalksBackOneLevelAtATime)
{
    open();
    model->setHomeEditing();
    model->toggleShortcutCard();
    model->escape();
    EXPECT_FALSE(model->shortcutCard());
    EXPECT_TRUE(model->homeEditing());
    model->escape();
    EXPECT_FALSE(model->homeEditing());

    int inlineCalls = 0;
    bool handled = true;
    model->inlineBack = [&] {
        ++inlineCalls;
        return handled;
    };
    model->escape();
    EXPECT_EQ(inlineCalls, 1);
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
    handled = false;
    model->escape();
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
}

TEST_F(NotchModelTest, HidingTheShownSurfaceBehindADetailOnlySwitchesToHome)
{
    open();
    model->jumpToSurface(Surface::dev);
    model->openDetail(QStringLiteral("weather"));
    settle();
    model->setDockPlacement(Surface::dev, DockLayout::Placement::off);
    EXPECT_EQ(model->surface(), Surface::home);
    EXPECT_EQ(model->detail(), QStringLiteral("weather"));
    EXPECT_EQ(settings.value(Keys::dockHidden), QStringList{QStringLiteral("dev")});

    model->closeDetail();
    settle();
    model->jumpToSurface(Surface::system);
    model->setDockPlacement(Surface::system, DockLayout::Placement::off);
    EXPECT_EQ(model->surface(), Surface::home);
    EXPECT_TRUE(model->navigationInFlight());
}

TEST_F(NotchModelTest, ScrubResistsPastTheEndsAndSnapsBack)
{
    open();
    model->scrubTo(100); // home is first: resisted
    EXPECT_DOUBLE_EQ(model->scrub(), 30);
    model->endScrub(0);
    EXPECT_EQ(model->scrub(), 0);
    model->scrubTo(-200);
    EXPECT_DOUBLE_EQ(model->scrub(), -200);
    model->endScrub(-2000);
    EXPECT_EQ(model->surface(), Surface::dev);
}

} // namespace quendle
