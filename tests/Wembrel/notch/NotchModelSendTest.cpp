#include "NotchModelFixture.h"

namespace quendle {

TEST_F(NotchModelTest, FreshModelStartsClosedOnHomeWithDefaultLimits)
{
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
    EXPECT_EQ(model->surface(), Surface::home);
    EXPECT_FALSE(model->detail());
    EXPECT_FALSE(model->alert());
    EXPECT_EQ(model->navProgress(), 1.0);
    EXPECT_EQ(model->surfaceLimit(), 520);
    EXPECT_EQ(model->homeLimit(), 520);
    EXPECT_EQ(model->adaptiveLimit(), 520);
    // The first layout pass sized Home for the two default widget rows: 32 + 84 + 204.
    EXPECT_EQ(model->panelSize(), QSizeF(708, 320));
    EXPECT_EQ(model->homeRows(), 2);
}

TEST_F(NotchModelTest, HoverDwellOpensAndLeavingCollapsesAfterTheDelay)
{
    const auto assigned = countSignals(model.get(), &NotchModel::presentationAssigned);
    model->send(NotchEvent::hoverEnter());
    EXPECT_EQ(scheduler.pendingDelays(), QList<double>{0.15});
    scheduler.advance(0.15);
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
    ASSERT_TRUE(model->entrance());
    EXPECT_EQ(model->entrance()->first, NotchClock::now());
    EXPECT_EQ(model->entrance()->second, 0.08);

    model->send(NotchEvent::hoverExit());
    EXPECT_EQ(scheduler.pendingDelays(), QList<double>{0.2});
    scheduler.advance(0.2);
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
    EXPECT_EQ(*assigned, 2);
}

TEST_F(NotchModelTest, DelaySettingsAreClamped)
{
    struct Case {
        qint64 hover;
        qint64 collapse;
        double dwell;
        double collapseDelay;
    };
    for (const Case &c : {Case{-5, 0, 0, 0.05}, Case{9000, 9000, 2, 5}, Case{300, 700, 0.3, 0.7}}) {
        settings.setValue(Keys::hoverDelayMs, c.hover);
        settings.setValue(Keys::collapseDelayMs, c.collapse);
        makeModel();
        model->send(NotchEvent::hoverEnter());
        EXPECT_EQ(scheduler.pendingDelays().last(), c.dwell) << c.hover;
        scheduler.advance(c.dwell);
        model->send(NotchEvent::hoverExit());
        EXPECT_EQ(scheduler.pendingDelays().last(), c.collapseDelay) << c.collapse;
        scheduler.advance(c.collapseDelay);
        EXPECT_EQ(model->presentation(), NotchPresentation::closed);
    }
}

TEST_F(NotchModelTest, PointerBackInsideTheCollapseDelayKeepsThePanelOpen)
{
    open();
    model->send(NotchEvent::hoverExit());
    model->send(NotchEvent::hoverEnter());
    scheduler.advance(6);
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
}

TEST_F(NotchModelTest, ClickHintAndDwellFollowHoverSettingAndMovieMode)
{
    // Hover opening on, movie off: dwell, no hint.
    model->send(NotchEvent::hoverEnter());
    EXPECT_FALSE(model->clickHint());
    EXPECT_EQ(scheduler.pending(), 1);
    model->send(NotchEvent::hoverExit());

    // Movie mode on: no dwell and no hint.
    model->setMovie(true);
    model->send(NotchEvent::hoverEnter());
    EXPECT_FALSE(model->clickHint());
    EXPECT_EQ(scheduler.pending(), 0);
    model->send(NotchEvent::hoverExit());
    model->setMovie(false);

    // Hover opening off: the hint invites a click; leaving hides it.
    settings.setValue(Keys::openOnHover, false);
    model->send(NotchEvent::hoverEnter());
    EXPECT_TRUE(model->clickHint());
    EXPECT_EQ(scheduler.pending(), 0);
    model->send(NotchEvent::hoverExit());
    EXPECT_FALSE(model->clickHint());

    // Never while the panel is open.
    model->send(NotchEvent::click());
    ASSERT_EQ(model->presentation(), NotchPresentation::expanded);
    model->send(NotchEvent::hoverEnter());
    EXPECT_FALSE(model->clickHint());
}

TEST_F(NotchModelTest, HapticPlaysOnExpandOnly)
{
    int haptics = 0;
    model->playHaptic = [&] { ++haptics; };
    model->arbiter().post(activity(QStringLiteral("timers.run"), 40));
    model->refreshLineup();
    ASSERT_EQ(model->presentation(), NotchPresentation::ears);
    EXPECT_EQ(haptics, 0);
    open();
    EXPECT_EQ(haptics, 1);
    leaveAndCollapse();
    EXPECT_EQ(model->presentation(), NotchPresentation::ears);
    EXPECT_EQ(haptics, 1);

    settings.setValue(Keys::haptics, false);
    open();
    EXPECT_EQ(haptics, 1);
}

TEST_F(NotchModelTest, UnchangedPresentationAssignsNothing)
{
    const auto assigned = countSignals(model.get(), &NotchModel::presentationAssigned);
    model->send(NotchEvent::activityChanged(false));
    model->send(NotchEvent::hoverExit());
    EXPECT_EQ(*assigned, 0);
}

TEST_F(NotchModelTest, PinnedEditorReleasesWhenThePointerLeavesAfterAVisit)
{
    open();
    model->openPinnedEditor(std::nullopt, QStringLiteral("notes"));
    EXPECT_TRUE(model->editorPinned());
    EXPECT_TRUE(model->machine().pinned());

    // Leaving before any visit keeps the pin.
    model->send(NotchEvent::hoverExit());
    scheduler.advance(6);
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);

    model->send(NotchEvent::hoverEnter());
    EXPECT_TRUE(model->editorVisited());
    model->send(NotchEvent::hoverExit());
    EXPECT_FALSE(model->editorPinned());
    EXPECT_FALSE(model->pins().isPinned());
    EXPECT_FALSE(model->machine().pinned());
    // The pin release reached the reducer first, so this exit starts the collapse timer.
    EXPECT_EQ(scheduler.pendingDelays(), QList<double>{0.2});
    scheduler.advance(0.2);
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
}

TEST_F(NotchModelTest, DwellOverARoutedEarOpensOnItsModule)
{
    const auto copied = [this] {
        Activity a = activity(QStringLiteral("clipboard.copied"), 50, 3);
        a.moduleID = QStringLiteral("clipboard");
        return a;
    };
    model->arbiter().post(copied());
    model->refreshLineup();
    ASSERT_TRUE(model->current());

    model->send(NotchEvent::hoverEnter());
    scheduler.advance(0.15);
    ASSERT_EQ(model->presentation(), NotchPresentation::expanded);
    EXPECT_EQ(model->surface(), Surface::stash);
    EXPECT_EQ(model->section(Surface::stash), SurfaceSection::clipboard);

    // With the master switch off the panel opens where it was.
    leaveAndCollapse();
    model->jumpToSurface(Surface::system);
    settings.setValue(Keys::openEarTarget, false);
    model->arbiter().post(copied());
    model->refreshLineup();
    model->send(NotchEvent::hoverEnter());
    scheduler.advance(0.15);
    ASSERT_EQ(model->presentation(), NotchPresentation::expanded);
    EXPECT_EQ(model->surface(), Surface::system);
}

TEST_F(NotchModelTest, CollapseResetsOpenPanelStateAndReleasesBothEscapeKeys)
{
    open();
    model->openDetail(QStringLiteral("weather"));
    settle();
    model->setMediaPinned(true);
    model->toggleShortcutCard();
    ASSERT_TRUE(hotkeys.isBound(QStringLiteral("media.pin.escape")));
    ASSERT_FALSE(model->shortcutCard()); // the weather page has no card
    model->closeDetail();
    settle();
    model->setHomeEditing();
    model->setHomeGalleryOpen(true);
    model->toggleShortcutCard();
    model->setOverflowOpen(true);
    model->setMediaPinned(true);
    ASSERT_TRUE(model->shortcutCard());
    ASSERT_TRUE(hotkeys.isBound(QStringLiteral("shortcutCard.escape")));
    ASSERT_TRUE(hotkeys.isBound(QStringLiteral("media.pin.escape")));
    model->beginKeyboardSession();
    ASSERT_TRUE(notchKeyboardActive.load());

    model->send(NotchEvent::escape());
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
    EXPECT_FALSE(model->detail());
    EXPECT_FALSE(model->overflowOpen());
    EXPECT_FALSE(model->config().overflowOpen);
    EXPECT_FALSE(model->homeEditing());
    EXPECT_FALSE(model->homeGalleryOpen());
    EXPECT_FALSE(model->mediaPinned());
    EXPECT_FALSE(model->shortcutCard());
    EXPECT_FALSE(model->keyboardSession());
    EXPECT_FALSE(notchKeyboardActive.load());
    EXPECT_FALSE(model->pins().isPinned());
    EXPECT_FALSE(model->machine().pinned());
    EXPECT_FALSE(model->focus().visible());
    EXPECT_TRUE(model->scrollGeometry().isEmpty());
    EXPECT_FALSE(hotkeys.isBound(QStringLiteral("shortcutCard.escape")));
    EXPECT_FALSE(hotkeys.isBound(QStringLiteral("media.pin.escape")));
}

} // namespace quendle

namespace quendle {

TEST_F(NotchModelTest, ChangesCarryTheMotionViewsAnimateThemWith)
{
    QList<std::optional<MotionPreset>> presentationMotions;
    QObject::connect(model.get(), &NotchModel::presentationChanged, model.get(), [&] {
        presentationMotions.append(model->transaction() ? model->transaction()->preset : std::nullopt);
    });
    open();
    leaveAndCollapse();
    EXPECT_EQ(presentationMotions, (QList<std::optional<MotionPreset>>{MotionPreset::open, MotionPreset::close}));
    EXPECT_FALSE(model->transaction()); // nothing lingers after a change

    // A new menu-bar measurement re-lays the ears out with the navigate motion while they show.
    model->arbiter().post(activity(QStringLiteral("timers.run"), 40));
    model->refreshLineup();
    std::optional<NotchAnimation> configMotion;
    QObject::connect(model.get(), &NotchModel::configChanged, model.get(), [&] { configMotion = model->transaction(); });
    menuBar.setGaps(MenuBarGaps{60, 60, {}});
    ASSERT_TRUE(configMotion);
    EXPECT_EQ(configMotion->preset, MotionPreset::navigate);
    EXPECT_EQ(model->config().earWidth, 52);
}

TEST_F(NotchModelTest, ReducedMotionComesFromTheSettingOrTheSystem)
{
    EXPECT_FALSE(model->reducesMotion());
    model->systemReducesMotion = [] { return true; };
    EXPECT_TRUE(model->reducesMotion());
    model->systemReducesMotion = [] { return false; };
    settings.setValue(Keys::reduceEffects, true);
    EXPECT_TRUE(model->reducesMotion());
    // Speed divides the motion's duration, clamped to 0.25...4.
    settings.setValue(Keys::reduceEffects, false);
    settings.setValue(Keys::animationSpeed, 10.0);
    EXPECT_DOUBLE_EQ(model->motionSpec(MotionPreset::open)->duration, spec(MotionPreset::open).duration / 4);
}

} // namespace quendle
