#include "FakePlatform.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include "FakeFeatureServices.h"
#include "FakeNotchAccess.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

Activity activity(const QString &id, const QString &moduleID, bool transient)
{
    Activity a;
    a.id = id;
    a.moduleID = moduleID;
    a.kind = moduleID + ".x";
    if (transient)
        a.expiresAt = QDateTime::currentDateTimeUtc().addSecs(5);
    return a;
}

} // namespace

TEST(ModuleContextTest, EarSwitchGatesOnlyLiveEarsOfSwitchableModules)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    auto *notch = new FakeNotchAccess;
    FakePlatform platform;
    ModuleContext context(settings, platform, notch);
    settings.setValue(Keys::moduleShowsEars("media"), false);
    settings.setValue(Keys::moduleShowsEars("weather"), false);

    context.post(activity("media.nowplaying", "media", false));
    context.post(activity("media.blip", "media", true));
    context.post(activity("weather.now", "weather", false));

    QStringList posted;
    for (const Activity &a : notch->posted)
        posted.append(a.id);
    EXPECT_EQ(posted, (QStringList{"media.blip", "weather.now"}));
    // The switched-off live ear is taken down instead.
    EXPECT_EQ(notch->removed, QStringList{"media.nowplaying"});
    EXPECT_EQ(notch->lineupRefreshes, 3);

    delete notch;
    context.post(activity("weather.now", "weather", false)); // the notch is gone: nothing, no crash
}

TEST(ModuleContextTest, WithdrawTakesBackEarCardAndPetMessage)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    auto *notch = new FakeNotchAccess;
    notch->alert = "ai.waiting.s1";
    FakePlatform platform;
    ModuleContext context(settings, platform, notch);
    FakeEventOutlets pet;
    context.services().publish<PetOutlet>(&pet);

    context.withdraw("ai.other");
    EXPECT_EQ(notch->alertClears, 0);
    context.withdraw("ai.waiting.s1");
    EXPECT_EQ(notch->alertClears, 1);
    EXPECT_EQ(notch->removed, (QStringList{"ai.other", "ai.waiting.s1"}));

    delete notch;
    context.withdraw("ai.late");
    // The pet still hears of it when the notch is gone.
    EXPECT_EQ(pet.log, (QStringList { "petWithdraw:ai.other", "petWithdraw:ai.waiting.s1", "petWithdraw:ai.late" }));
}
