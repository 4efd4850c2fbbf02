#include "NotchModelFixture.h"

namespace quendle {

TEST_F(NotchModelTest, ExpiringActivityIsPrunedByTheTickWithTheHoverInMotion)
{
    model->arbiter().post(activity(QStringLiteral("clipboard.copied"), 50, 0.01));
    model->refreshLineup();
    ASSERT_TRUE(model->current());
    EXPECT_EQ(model->presentation(), NotchPresentation::ears);
    EXPECT_EQ(scheduler.pendingDelays(), QList<double>{0.05});

    std::optional<NotchAnimation> seen;
    QObject::connect(model.get(), &NotchModel::currentChanged, model.get(), [&] { seen = model->transaction(); });
    scheduler.advance(0.05);
    EXPECT_FALSE(model->current());
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->preset, MotionPreset::hoverIn);
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
    EXPECT_EQ(scheduler.pending(), 0); // an empty arbiter arms no tick
}

TEST_F(NotchModelTest, RotationSwapsLastingActivitiesCalmlyAndTextUpdatesDrawInPlace)
{
    settings.setValue(Keys::dualEars, false);
    model->refreshLayout();
    model->arbiter().post(activity(QStringLiteral("a.one"), 30));
    model->arbiter().post(activity(QStringLiteral("b.two"), 30));
    model->refreshLineup();
    const QString first = model->current()->id;

    std::optional<NotchAnimation> seen;
    int changes = 0;
    QObject::connect(model.get(), &NotchModel::currentChanged, model.get(), [&] {
        ++changes;
        seen = model->transaction();
    });
    scheduler.advance(8);
    ASSERT_EQ(changes, 1);
    EXPECT_NE(model->current()->id, first);
    ASSERT_TRUE(seen);
    EXPECT_EQ(*seen, NotchAnimation::timed(NotchAnimation::Curve::easeInOut, 0.2));

    // Same id and shape, new text: applied without animation.
    Activity updated = *model->current();
    updated.right = EarContent::text(QStringLiteral("2"));
    updated.since.reset();
    model->arbiter().post(updated, NotchClock::now());
    model->refreshLineup();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(seen);
}

TEST_F(NotchModelTest, ReplayedActivityStillReportsAndRearmsTheTick)
{
    model->arbiter().post(activity(QStringLiteral("clipboard.copied"), 50, 3));
    model->refreshLineup();
    const auto changed = countSignals(model.get(), &NotchModel::currentChanged);
    model->refreshLineup();
    EXPECT_EQ(*changed, 0);
    EXPECT_EQ(scheduler.pending(), 1);
}

TEST_F(NotchModelTest, MovieModeHidesTheSecondEarAndPeeksAtTheTimeLeft)
{
    Activity music = activity(QStringLiteral("media.nowplaying"), 10);
    music.left = EarContent::artwork(QStringLiteral("cover"));
    music.tintHex = QStringLiteral("#FA2D48");
    model->arbiter().post(music);
    model->arbiter().post(activity(QStringLiteral("keepAwake.on"), 25));
    model->refreshLineup();
    ASSERT_TRUE(model->second());

    model->setMovie(true);
    EXPECT_FALSE(model->current());
    EXPECT_FALSE(model->second());

    // A peek without a time left shows what movie mode hid.
    model->send(NotchEvent::hoverEnter());
    EXPECT_TRUE(model->moviePeek());
    EXPECT_EQ(model->current()->id, QStringLiteral("media.nowplaying"));
    model->send(NotchEvent::hoverExit());

    model->movieTimeLeft = [] { return std::optional<QString>(QStringLiteral("-12:04")); };
    model->send(NotchEvent::hoverEnter());
    ASSERT_TRUE(model->current());
    EXPECT_EQ(model->current()->id, QStringLiteral("movie.timeLeft"));
    EXPECT_EQ(model->current()->left, EarContent::artwork(QStringLiteral("cover")));
    EXPECT_EQ(model->current()->right, EarContent::text(QStringLiteral("-12:04")));
    EXPECT_EQ(model->current()->tintHex, QStringLiteral("#FA2D48"));
    EXPECT_FALSE(model->second());

    // Without a now-playing activity: the play symbol, no tint.
    model->arbiter().remove(QStringLiteral("media.nowplaying"));
    model->refreshLineup();
    EXPECT_EQ(model->current()->left, EarContent::symbol(QStringLiteral("play.fill")));
    EXPECT_FALSE(model->current()->tintHex);

    // Turning movie mode off while peeking clears the peek and brings the ears back.
    model->setMovie(false);
    EXPECT_FALSE(model->moviePeek());
    EXPECT_EQ(model->current()->id, QStringLiteral("keepAwake.on"));
}

TEST_F(NotchModelTest, TimeSensitiveKindsStayVisibleInMovieMode)
{
    Activity meeting = activity(QStringLiteral("calendar.soon"), 80, 60);
    meeting.kind = QStringLiteral("calendar.soon");
    settings.setValue(Keys::eventTimeSensitive(meeting.kind), true);
    model->setMovie(true);
    model->arbiter().post(meeting);
    model->refreshLineup();
    ASSERT_TRUE(model->current());
    EXPECT_EQ(model->current()->id, meeting.id);
}

TEST_F(NotchModelTest, ClickOnAnEarOpensItsTargetOrTogglesThePanel)
{
    model->send(NotchEvent::click());
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
    model->send(NotchEvent::click());
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);

    Activity copied = activity(QStringLiteral("clipboard.copied"), 50, 3);
    copied.moduleID = QStringLiteral("clipboard");
    model->arbiter().post(copied);
    model->refreshLineup();
    model->clickNotch();
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
    EXPECT_EQ(model->surface(), Surface::stash);

    // The update-ready ear runs the update check instead.
    model->send(NotchEvent::click());
    int checks = 0;
    model->checkForUpdates = [&] { ++checks; };
    Activity update = activity(QStringLiteral("app.update"), 50, 30);
    update.moduleID = QStringLiteral("app");
    update.kind = QStringLiteral("app.updateReady");
    model->arbiter().remove(QStringLiteral("clipboard.copied"));
    model->arbiter().post(update);
    model->refreshLineup();
    ASSERT_EQ(model->current()->id, QStringLiteral("app.update"));
    const NotchPresentation before = model->presentation();
    model->clickNotch();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(model->presentation(), before);
}

TEST_F(NotchModelTest, PetTapNudgesOnlyAClosedQuietNotch)
{
    model->petTapped();
    EXPECT_EQ(model->petTap(), 1.0);
    scheduler.advance(0.05);
    model->petTapped(); // a second tap extends the nudge
    scheduler.advance(0.08);
    EXPECT_EQ(model->petTap(), 1.0);
    scheduler.advance(0.01);
    EXPECT_EQ(model->petTap(), 0.0);

    settings.setValue(Keys::reduceEffects, true);
    model->petTapped();
    EXPECT_EQ(model->petTap(), 0.0);
}

TEST_F(NotchModelTest, ChargeRimStaysLitTwoAndAHalfSecondsAfterTheLastEvent)
{
    model->flashChargeRim();
    scheduler.advance(1);
    model->flashChargeRim();
    scheduler.advance(2);
    EXPECT_TRUE(model->chargeRim());
    scheduler.advance(0.5);
    EXPECT_FALSE(model->chargeRim());
}

} // namespace quendle
