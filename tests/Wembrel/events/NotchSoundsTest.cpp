#include "Wembrel/events/NotchSounds.h"

#include "FakeSoundOutput.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

class NotchSoundsTest : public ::testing::Test {
protected:
    NotchSoundsTest() { settings.setValue(Keys::alertSound("x.y"), true); }

    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FakeSoundOutput output;
    double now = 100;
    bool movie = false;
    NotchSounds sounds{output, [this] { return now; }, [this] { return movie; }};
};

} // namespace

TEST_F(NotchSoundsTest, EventsAndReactionsShareOneGap)
{
    sounds.playEvent("x.y", false, settings);
    ASSERT_EQ(output.started.size(), 1);
    EXPECT_DOUBLE_EQ(output.started.at(0).volume, 0.6);
    EXPECT_GT(output.started.at(0).clip.seconds(), 0) << "the bundled file was found";
    now = 105;
    sounds.playEvent("x.y", false, settings);
    EXPECT_FALSE(sounds.playReaction({PetReaction::Bubble{"x.y", ""}}, settings));
    EXPECT_EQ(output.started.size(), 1);

    // Babble is the caller's to play, yet it starts the gap.
    now = 120;
    const auto babble = sounds.playReaction({PetReaction::Greeting{"hello"}}, settings);
    EXPECT_EQ(babble, (ReactionSound::Babble{"hello", 1.0}));
    EXPECT_EQ(sounds.limiter().last, 120.0);
    EXPECT_EQ(output.started.size(), 1);

    // The nom plays inside the gap and does not move it.
    now = 121;
    sounds.playNom(true, settings);
    EXPECT_EQ(output.started.size(), 2);
    EXPECT_EQ(sounds.limiter().last, 120.0);
}

TEST_F(NotchSoundsTest, CallsMoviesAndSwitchesSilenceEverything)
{
    output.capturing = true;
    sounds.playEvent("x.y", false, settings);
    sounds.playNom(true, settings);
    EXPECT_FALSE(sounds.playReaction({PetReaction::Greeting{"hi"}}, settings));
    EXPECT_TRUE(output.started.isEmpty());
    EXPECT_FALSE(sounds.limiter().last);

    output.capturing = false;
    sounds.meetingInProgress = [] { return true; };
    sounds.playEvent("x.y", false, settings);
    EXPECT_TRUE(output.started.isEmpty());
    sounds.meetingInProgress = {};

    movie = true;
    sounds.playEvent("x.y", false, settings);
    EXPECT_FALSE(sounds.playReaction({PetReaction::Greeting{"hi"}}, settings));
    movie = false;
    settings.setValue(Keys::quietMode, true);
    sounds.playEvent("x.y", false, settings);
    settings.setValue(Keys::quietMode, false);
    settings.setValue(Keys::alertSound("x.y"), false);
    sounds.playEvent("x.y", true, settings);
    EXPECT_TRUE(output.started.isEmpty());
    EXPECT_FALSE(sounds.limiter().last);
}

TEST_F(NotchSoundsTest, OneSoundAtATimeWithClampedVolume)
{
    settings.setValue(Keys::soundsVolume, 1.5);
    sounds.play(NotchSound::success, 1.5);
    sounds.play(NotchSound::earTick, -0.2);
    ASSERT_EQ(output.started.size(), 2);
    EXPECT_EQ(output.started.at(0).volume, 1.0);
    EXPECT_EQ(output.started.at(1).volume, 0.0);
    EXPECT_EQ(output.stops, 1) << "the newer sound cuts the older";
    output.finish(output.started.at(0).token);
    EXPECT_EQ(sounds.playing(), output.started.at(1).token) << "a late finish of the old one changes nothing";
    output.finish(output.started.at(1).token);
    EXPECT_FALSE(sounds.playing());
}
