#include "WembrelCore/home/HomeKeys.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/permissions/PermissionPlanner.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

struct PermissionPlannerTest : ::testing::Test {
    MemoryUserDefaults defaults;
    SettingsStore store{defaults};

    void allOff()
    {
        for (const ModuleDescriptor &d : ModuleCatalog::all())
            store.setModuleEnabled(d.id, false);
        store.setValue(Keys::finderCutPaste, false);
        store.setValue(Keys::finderRenameF2, false);
        store.setValue(Keys::finderPasteImages, false);
        store.setValue(Keys::quitProtection, false);
        store.setValue(Keys::earFitMenuBar, false);
    }
};

} // namespace

TEST_F(PermissionPlannerTest, NothingOnLeavesCleaningModeAlone)
{
    allOff();
    const QSet<QString> active = PermissionPlanner::active(store);
    EXPECT_EQ(active, QSet<QString>{u"feature.cleaning"_s});
    EXPECT_EQ(PermissionPlanner::needs(active),
              (QList<PermissionNeed>{{PermissionID::accessibility, false, {u"feature.cleaning"_s}}}));
    EXPECT_EQ(PermissionPlanner::onboarding(active), QList<PermissionID>{PermissionID::accessibility});
}

TEST_F(PermissionPlannerTest, FeaturesNeedTheirModule)
{
    allOff();
    store.setValue(Keys::finderRenameF2, true);
    EXPECT_FALSE(PermissionPlanner::active(store).contains(u"feature.finder"_s)) << "shelf is off";
    store.setModuleEnabled(u"shelf"_s, true);
    EXPECT_TRUE(PermissionPlanner::active(store).contains(u"feature.finder"_s));

    store.setModuleEnabled(u"home"_s, true);
    EXPECT_FALSE(PermissionPlanner::active(store).contains(u"feature.quickToggles"_s));
    store.modify(Keys::homeWidgets, [](QStringList &w) { w.append(u"quickToggles"_s); });
    EXPECT_TRUE(PermissionPlanner::active(store).contains(u"feature.quickToggles"_s));
}

TEST_F(PermissionPlannerTest, NeedsMergeInPermissionOrder)
{
    const QList<PermissionNeed> needs = PermissionPlanner::needs({u"messages"_s, u"clipboard"_s});
    const QStringList both{u"clipboard"_s, u"messages"_s};
    EXPECT_EQ(needs, (QList<PermissionNeed>{
                         {PermissionID::accessibility, false, both},
                         {PermissionID::fullDiskAccess, true, {u"messages"_s}},
                         {PermissionID::contacts, false, {u"messages"_s}},
                         {PermissionID::automation, true, {u"messages"_s}},
                         {PermissionID::notifications, false, both},
                     }));
    EXPECT_EQ(PermissionPlanner::needs({u"camera"_s}),
              (QList<PermissionNeed>{{PermissionID::camera, true, {u"camera"_s}}}));
    EXPECT_TRUE(PermissionPlanner::needs({u"notch"_s}).isEmpty());
    EXPECT_TRUE(PermissionPlanner::onboarding({u"camera"_s}).isEmpty());
    const auto g = PermissionPlanner::groups(needs);
    EXPECT_EQ(g.basics.size(), 1);
    EXPECT_EQ(g.onFirstUse.size(), 4);
    EXPECT_EQ(PermissionPlanner::groups({}), PermissionPlanner::Groups{});
}

TEST_F(PermissionPlannerTest, PrivacyLines)
{
    const PermissionNeed mic{PermissionID::microphone, false, {u"audio"_s, u"feature.petTalk"_s}};
    EXPECT_EQ(PermissionPlanner::privacyLine(mic, {}),
              u"Used by Audio › Show level, Talk to your pet · asked when you click it"_s);
    EXPECT_EQ(PermissionPlanner::privacyLine({PermissionID::microphone, false, {}}, {}),
              u"Used by Audio › Show level · asked when you click it"_s);
    EXPECT_EQ(PermissionPlanner::privacyLine({PermissionID::notifications, false, {u"ai"_s}}, {}),
              u"Used by alerts you set to “Also notify”"_s);
    EXPECT_EQ(PermissionPlanner::privacyLine({PermissionID::screenRecording, true, {u"capture"_s}}, u"⌃⇧2"_s),
              u"Used by OCR & Color Picker · asked on first ⌃⇧2"_s);
    EXPECT_EQ(PermissionPlanner::privacyLine({PermissionID::systemAudioRecording, false, {u"audio"_s}}, {}),
              u"Used by the App mixer · asked when you click Allow…"_s);
}

TEST_F(PermissionPlannerTest, NotNeededNamesTheOneModuleThatIsOff)
{
    EXPECT_EQ(PermissionPlanner::notNeeded({}),
              (QStringList{u"Accessibility"_s, u"Screen Recording (OCR & Color Picker is off)"_s,
                           u"Calendars (Calendar is off)"_s, u"Reminders (Calendar is off)"_s,
                           u"Microphone (Audio & HUD is off)"_s, u"Speech Recognition"_s,
                           u"System Audio Recording (Audio & HUD is off)"_s, u"Camera (Camera Mirror is off)"_s,
                           u"Full Disk Access (Messages is off)"_s, u"Contacts (Messages is off)"_s,
                           u"Automation"_s, u"Notifications"_s, u"Location"_s}));
}

TEST_F(PermissionPlannerTest, RawValuesAndPresets)
{
    EXPECT_FALSE(enumFromName<PermissionID>(u"Accessibility"_s));
    EXPECT_FALSE(enumFromName<PermissionFeature>(u"feature.finder"_s));
    EXPECT_EQ(PermissionFeatures::id(PermissionFeature::petTalk), u"feature.petTalk"_s);
    EXPECT_EQ(ModulePresets::title(ModulePreset::everyday), u"Everyday"_s);
    EXPECT_EQ(ModulePresets::modules(ModulePreset::developer).size(), 20);
    EXPECT_EQ(ModulePresets::modules(ModulePreset::minimal).size(), 5);
    for (ModulePreset p : ModulePresets::allCases()) {
        for (const QString &id : ModulePresets::modules(p))
            EXPECT_TRUE(ModuleCatalog::descriptor(id)) << id.toStdString();
    }
}
