#include "NotchModelFixture.h"

namespace quendle {

TEST_F(NotchModelTest, HigherOrEqualPriorityReplacesLowerIsRefused)
{
    int replaced = 0;
    int presented = 0;
    model->onAlertReplaced = [&] { ++replaced; };
    model->onAlertPresented = [&] { ++presented; };

    EXPECT_TRUE(model->showAlert(card(QStringLiteral("a"), 6)));
    EXPECT_EQ(replaced, 0);
    EXPECT_FALSE(model->showAlert(card(QStringLiteral("b"), 5)));
    EXPECT_EQ(model->alert()->id, QStringLiteral("a"));
    EXPECT_TRUE(model->showAlert(card(QStringLiteral("c"), 6)));
    EXPECT_EQ(model->alert()->id, QStringLiteral("c"));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(presented, 2);
    // A visible card counts as activity: the notch rests on its ears.
    EXPECT_EQ(model->presentation(), NotchPresentation::ears);
}

TEST_F(NotchModelTest, CardExpiresOnceAndOldExpiryNeverClearsItsSuccessor)
{
    int hidden = 0;
    model->onAlertHidden = [&] { ++hidden; };
    model->showAlert(card(QStringLiteral("a"), 5, 6));
    ASSERT_TRUE(model->alertDeadline());
    EXPECT_EQ(*model->alertDeadline(), start.addSecs(6));
    scheduler.advance(4);
    model->showAlert(card(QStringLiteral("b"), 5, 6));
    scheduler.advance(3); // the first card's expiry would have been here
    ASSERT_TRUE(model->alert());
    EXPECT_EQ(model->alert()->id, QStringLiteral("b"));
    scheduler.advance(3);
    EXPECT_FALSE(model->alert());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
}

TEST_F(NotchModelTest, ClearingFallsBackToEarsWhenAnActivityShows)
{
    model->arbiter().post(activity(QStringLiteral("timers.run"), 40));
    model->refreshLineup();
    model->showAlert(card(QStringLiteral("a")));
    model->clearAlert();
    EXPECT_EQ(model->presentation(), NotchPresentation::ears);

    // Without a card only the bookkeeping resets: no callback.
    int hidden = 0;
    model->onAlertHidden = [&] { ++hidden; };
    model->clearAlert();
    EXPECT_EQ(hidden, 0);
}

TEST_F(NotchModelTest, StickyAndHeldCardsHaveNoDeadline)
{
    AlertCardModel sticky = card(QStringLiteral("s"));
    sticky.sticky = true;
    model->showAlert(sticky);
    EXPECT_FALSE(model->alertDeadline());
    EXPECT_FALSE(model->hasAlertTask());
    EXPECT_EQ(model->alertCountdown(), (AlertCountdown{6, std::nullopt, std::nullopt}));
    model->clearAlert();

    model->showAlert(card(QStringLiteral("h"), 5, 8), {}, {}, true);
    EXPECT_TRUE(model->alertHeld());
    EXPECT_FALSE(model->hasAlertTask());
    EXPECT_EQ(model->alertCountdown(), (AlertCountdown{8, std::nullopt, 8.0}));
    scheduler.advance(30);
    EXPECT_TRUE(model->alert());
}

TEST_F(NotchModelTest, TimerWithoutCardUsesItsOwnDuration)
{
    model->startAlertTimer(5);
    EXPECT_EQ(model->alertCountdown().duration, 5);
    model->pauseAlertCountdown(2, 5);
    EXPECT_FALSE(model->hasAlertTask());
    EXPECT_EQ(model->alertPausedLeft(), 2.0);
}

TEST_F(NotchModelTest, HoldAndHoverPauseTheCountdownAndResumeWithAtLeastOneAndAHalfSeconds)
{
    model->showAlert(card(QStringLiteral("a"), 5, 6));
    scheduler.advance(2);
    model->setAlertHeld(true, QStringLiteral("a"));
    EXPECT_EQ(model->alertPausedLeft(), 4.0);
    model->setAlertHovered(true);
    model->setAlertHeld(false, QStringLiteral("a"));
    EXPECT_FALSE(model->hasAlertTask()); // the pointer still rests on it
    scheduler.advance(20);
    model->setAlertHovered(false);
    ASSERT_TRUE(model->alertDeadline());
    EXPECT_EQ(*model->alertDeadline(), NotchClock::now().addSecs(4));

    // Leaving with 0.4 s left restarts with 1.5 s.
    scheduler.advance(3.6);
    model->setAlertHovered(true);
    EXPECT_EQ(model->alertPausedLeft(), 0.4);
    model->setAlertHovered(false);
    EXPECT_EQ(*model->alertDeadline(), NotchClock::now().addMSecs(1500));
    scheduler.advance(1.5);
    EXPECT_FALSE(model->alert());
}

TEST_F(NotchModelTest, HoldIgnoresAnotherCardsIdAndStickyCardsOnlyReportHover)
{
    model->showAlert(card(QStringLiteral("a")));
    model->setAlertHeld(true, QStringLiteral("old"));
    EXPECT_FALSE(model->alertHeld());
    EXPECT_TRUE(model->hasAlertTask());
    model->clearAlert();

    QList<bool> hovers;
    model->onAlertHover = [&](bool on) { hovers.append(on); };
    AlertCardModel sticky = card(QStringLiteral("s"));
    sticky.sticky = true;
    model->showAlert(sticky);
    model->setAlertHovered(true);
    model->setAlertHeld(true, QStringLiteral("s"));
    EXPECT_EQ(hovers, QList<bool>{true});
    EXPECT_FALSE(model->alertPausedLeft());
    EXPECT_FALSE(model->alertHeld());
}

TEST_F(NotchModelTest, RepeatShowsTheCountAndRestartsTheFullDuration)
{
    model->showAlert(card(QStringLiteral("a"), 5, 6));
    scheduler.advance(5);
    model->bumpAlertRepeat(0);
    EXPECT_EQ(model->alert()->count(), 1);
    model->bumpAlertRepeat(3);
    EXPECT_EQ(model->alert()->count(), 3);
    EXPECT_EQ(*model->alertDeadline(), NotchClock::now().addSecs(6));

    // While held the repeat keeps it paused with the full duration.
    model->setAlertHeld(true, QStringLiteral("a"));
    model->bumpAlertRepeat(4);
    EXPECT_FALSE(model->hasAlertTask());
    EXPECT_EQ(model->alertPausedLeft(), 6.0);
}

TEST_F(NotchModelTest, ExpandingResumesACountdownThePointerPaused)
{
    model->showAlert(card(QStringLiteral("a"), 5, 6));
    model->setAlertHovered(true);
    ASSERT_FALSE(model->hasAlertTask());
    model->send(NotchEvent::click());
    ASSERT_EQ(model->presentation(), NotchPresentation::expanded);
    EXPECT_TRUE(model->hasAlertTask());
}

TEST_F(NotchModelTest, CardWithSecondaryActionsIsAlwaysRegular)
{
    settings.setValue(Keys::alertCardSize, AlertCardSize::compact);
    model->refreshLayout();
    EXPECT_EQ(model->config().alertSize, QSizeF(400, 32 + 32 + 32));
    AlertCardModel withActions = card(QStringLiteral("a"));
    withActions.setSecondary({AlertCardModel::Action{QStringLiteral("Snooze"), QStringLiteral("zzz")}});
    model->showAlert(withActions);
    EXPECT_EQ(model->effectiveAlertCardSize(), AlertCardSize::regular);
    model->refreshLayout();
    EXPECT_EQ(model->config().alertSize, QSizeF(560, 32 + 32 + 88));
}

} // namespace quendle
