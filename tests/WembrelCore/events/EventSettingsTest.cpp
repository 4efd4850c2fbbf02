#include "WembrelCore/events/AlertStyle.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/events/EventSettings.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

struct EventSettingsTest : ::testing::Test {
    MemoryUserDefaults defaults;
    SettingsStore store{defaults};
};

} // namespace

TEST_F(EventSettingsTest, DefaultsComeFromTheCatalogue)
{
    const EventSettings s = store.eventSettings("messages.incoming", std::nullopt);
    EXPECT_EQ(s.style, EventStyle::card);
    EXPECT_EQ(s.duration, 6);
    EXPECT_TRUE(s.timeSensitive);
    EXPECT_EQ(s.rateLimit, 30);
    EXPECT_EQ(s.coalesceWindow, 5);
    EXPECT_EQ(s.copyMode, CopyToastMode::actionable);
    EXPECT_TRUE(s.quietSilences);
    EXPECT_FALSE(s.quietOn);
    EXPECT_EQ(s.enabled, store.alertEnabled("messages.incoming"));
}

TEST_F(EventSettingsTest, GlobalStyleOnlyForcesEars)
{
    store.setValue(Keys::alertStyle, AlertStyle::ears);
    EXPECT_EQ(store.eventSettings("toolbox.detect", std::nullopt).style, EventStyle::ear);
    store.setValue(Keys::eventStyle("toolbox.detect"), EventStyle::card);
    EXPECT_EQ(store.eventSettings("toolbox.detect", std::nullopt).style, EventStyle::card) << "the kind's own wins";
    store.setValue(Keys::alertStyle, AlertStyle::card);
    EXPECT_EQ(store.eventSettings("clipboard.copied", std::nullopt).style, EventStyle::ear);
}

TEST_F(EventSettingsTest, DurationSourcesAndClamp)
{
    EXPECT_EQ(store.eventSettings("vitals.hot", 0.2).duration, 1) << "raised to 1";
    store.setValue(Keys::alertDuration, 9.0);
    EXPECT_EQ(store.eventSettings("vitals.hot", std::nullopt).duration, 9) << "catalogue 6 follows the global";
    EXPECT_EQ(store.eventSettings("disk.cleaned", std::nullopt).duration, 4) << "catalogue 4 does not";
    EXPECT_EQ(store.eventSettings("disk.cleaned", 7.0).duration, 7) << "the caller's duration";
    store.setValue(Keys::eventDuration("disk.cleaned"), 90.0);
    EXPECT_EQ(store.eventSettings("disk.cleaned", 7.0).duration, 60) << "own value wins, lowered to 60";
}

TEST_F(EventSettingsTest, StoredCoalesceAppliesToEveryKindWhileStored)
{
    store.setValue(Keys::eventsCoalesceSec, 0.0);
    EXPECT_EQ(store.eventSettings("audio.headphonesConnected", std::nullopt).coalesceWindow, 0);
    EXPECT_EQ(store.eventSettings("keepAwake.awayPhysical", std::nullopt).coalesceWindow, 0);
    store.reset(Keys::eventsCoalesceSec);
    EXPECT_EQ(store.eventSettings("audio.headphonesConnected", std::nullopt).coalesceWindow, 10);
}

TEST_F(EventSettingsTest, QuietHoldsOnlyForKindsThatAreNotTimeSensitive)
{
    store.setValue(Keys::quietMode, true);
    EXPECT_TRUE(store.eventSettings("vitals.hot", std::nullopt).quietHolds());
    EXPECT_FALSE(store.eventSettings("messages.incoming", std::nullopt).quietHolds());
    store.setValue(Keys::respectFocus, false);
    EXPECT_FALSE(store.eventSettings("vitals.hot", std::nullopt).quietHolds());
}
