#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingRegistry.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSet>

using namespace quendle;

namespace {

// A key as name plus its default in stored form, so keys of every value type
// fit one table.
struct KeyRow {
    QString name;
    QString json;
    friend bool operator==(const KeyRow &, const KeyRow &) = default;
};

} // namespace

TEST(Keys, CatalogueNamesAndDefaults)
{
    // Every typed key the areas register, by name, with its default in stored form.
    QMap<QString, QString> actual;
    for (const SettingDeclaration &d : SettingRegistry::shared().declarations()) {
        if (d.defaultData)
            actual.insert(d.name, QString::fromUtf8(*d.defaultData));
    }

    const QList<KeyRow> expected{
        {"general.alwaysShowDock", "false"}, {"general.collapseDelayMs", "200"},
        {"general.display", "\"builtIn\""}, {"general.haptics", "true"},
        {"general.hoverDelayMs", "150"}, {"general.islandOnExternal", "true"},
        {"general.launchAtLogin", "false"}, {"general.movieMode", "true"},
        {"general.openEarTarget", "true"}, {"general.openOnDrag", "true"},
        {"general.openOnHover", "true"}, {"general.swipeGestures", "true"},

        {"notch.dockHidden", "[]"}, {"notch.dockOrder", "[]"}, {"notch.dockOverflow", "[]"},
        {"notch.dualEars", "true"}, {"notch.earFitMenuBar", "true"}, {"notch.earWidth", "\"compact\""},
        {"notch.glass", "\"tinted\""}, {"notch.musicInFront", "true"}, {"notch.otherActivityGlance", "5"},
        {"notch.restingLeft", "\"none\""}, {"notch.restingRight", "\"none\""},
        {"notch.showRestingEars", "false"}, {"notch.theme", "\"black\""},

        {"appearance.animationSpeed", "1"}, {"appearance.chrome", "\"system\""},
        {"appearance.reduceEffects", "false"},
        {"hover.delayMs", "350"}, {"hover.enabled", "true"},

        {"events.coalesceSec", "5"}, {"events.keyboardShortcuts", "true"}, {"events.quietMode", "false"},
        {"events.quietUntil", "0"}, {"events.redactPreviews", "false"},

        {"alerts.cardSize", "\"regular\""}, {"alerts.durationSec", "6"}, {"alerts.grouping", "\"automatic\""},
        {"alerts.messageTimeoutSec", "8"}, {"alerts.muteAll", "false"},
        {"alerts.respectFocus", "true"}, {"alerts.style", "\"card\""},
        {"sounds.enabled", "true"}, {"sounds.volume", "0.6"},

        {"hotkey.clipboard", R"({"keyCode":9,"modifiers":12})"},
        {"hotkey.color", R"({"keyCode":8,"modifiers":5})"},
        {"hotkey.notch", R"({"keyCode":45,"modifiers":3})"},
        {"hotkey.ocr", R"({"keyCode":31,"modifiers":5})"},
        {"hotkey.palette", R"({"keyCode":49,"modifiers":2})"},
        {"hotkey.quiet", R"({"keyCode":12,"modifiers":3})"},
        {"hotkey.muteMics", R"({"keyCode":46,"modifiers":3})"},
        {"hotkey.switchOutput", R"({"keyCode":31,"modifiers":3})"},
        {"hotkey.away", R"({"keyCode":37,"modifiers":11})"},
        {"hotkey.keepAwakeLid", R"({"keyCode":37,"modifiers":3})"},
        {"hotkey.keepAwakeAuto", R"({"keyCode":0,"modifiers":3})"},
        {"hotkey.keepAwakeStop", R"({"keyCode":7,"modifiers":10})"},

        {"finder.cutPaste", "true"}, {"finder.pasteImages", "true"}, {"finder.renameF2", "true"},
        {"finder.showCutInNotch", "true"},

        {"clipboard.alwaysPlainText", "false"}, {"clipboard.cleanLinks", "true"},
        {"clipboard.clearAfter", "\"never\""}, {"clipboard.clearOnLock", "false"},
        {"clipboard.clearOnSleep", "false"}, {"clipboard.copyToastMode", "\"actionable\""},
        {"clipboard.excludedApps", "[]"}, {"clipboard.limit", "200"}, {"clipboard.linkPreviews", "true"},

        {"capture.colorFormat", "\"hex\""},

        {"media.cinematicLight", "true"}, {"media.earLyrics", "true"}, {"media.lyrics", "false"},
        {"media.pin", "true"}, {"media.showDock", "true"}, {"media.size", "\"regular\""},
        {"media.visualizer", "false"},

        {"headphones.showBattery", "true"},
        {"calendar.ids", "[]"}, {"calendar.leadMinutes", "10"},
        {"weather.fahrenheit", "false"}, {"weather.place", "null"}, {"weather.useLocation", "true"},
        {"worldClock.zones",
         R"([{"label":"San Francisco","tzID":"America\/Los_Angeles"},)"
         R"({"label":"London","tzID":"Europe\/London"},{"label":"Tokyo","tzID":"Asia\/Tokyo"}])"},
        {"timers.hydration", R"({"endHour":18,"intervalMinutes":45,"startHour":9})"},
        {"timers.hydrationEnabled", "false"}, {"timers.recentMinutes", "25"},
        {"vitals.cpuBusyMinutes", "5"}, {"vitals.cpuBusyPercent", "80"}, {"vitals.diskFreeGB", "10"},
        {"maintenance.onAppDelete", "\"ask\""},

        {"devServers.alertAllListeners", "false"}, {"devServers.favoritePorts", "[]"},
        {"devServers.ignoredPorts", "[]"}, {"devServers.scanInterval", "3"},
        {"devServers.watchedPorts", "[]"},

        {"git.roots", "[]"}, {"git.trusted", "[]"},
        {"projects.editor", "\"vscode\""}, {"projects.hidden", "[]"}, {"projects.pinned", "[]"},
        {"projects.sources", R"(["agents","editors","servers","folders"])"},
        {"projects.terminal", "\"terminal\""},

        {"ai.agents", R"(["claudeCode","codex","cursor"])"}, {"ai.answerFromNotch", "true"},
        {"ai.claudeHookInbox", "false"}, {"ai.cleanup.remindedAt", "0"}, {"ai.cleanup.scannedAt", "0"},
        {"ai.cleanupReminder", "true"}, {"ai.history.hidden", "[]"}, {"ai.limitEarAt", "75"},
        {"ai.limitResetAlert", "true"}, {"ai.limitStaleMinutes", "15"}, {"ai.limitThresholds", "[75,90]"},
        {"ai.limits.claude", "true"}, {"ai.limits.codex", "true"}, {"ai.priceOverrides", "{}"},
        {"ai.restart.boot", "0"}, {"ai.restart.sessions", "[]"}, {"ai.stuckMinutes", "20"},
        {"aiLimits.claudeOAuth", "false"},

        {"commandHook.enabled", "false"}, {"commandHook.lastEvent", "null"},
        {"commandHook.onlyWhenBackground", "true"}, {"commandHook.thresholdSec", "30"},

        {"home.widgetSizes", "{}"},
        {"home.widgets", R"(["nowPlaying","nextEvent","lastCopied","aiToday","devServers","vitals","focus"])"},
        {"toolbox.detect",
         R"(["jwt","json","timestamp","base64","url","color","uuid","query","hash","numberBase","yaml","textCase","regex"])"},
        {"toolbox.recent", "[]"},
        {"onboarding.progress", "null"}, {"onboarding.resumeOnLaunch", "false"},
        {"reports.crash", "\"ask\""}, {"reports.crashSeen", "null"}, {"reports.issuesSent", "[]"},

        {"pet.enabled", "true"}, {"pet.name", "\"\""}, {"pet.kind", "\"mochi\""}, {"pet.smartBrain", "false"},
        {"pet.voice.talk", "true"}, {"keyguard.quitProtection", "true"},
        {"app.quit", "null"}, {"keepAwake.saved", "null"}, {"timers.saved", "null"},
        {"integrations.inbound", "false"}, {"onboarding.completedVersion", "null"},
        {"phone.viaReminders", "false"}, {"phone.when", "\"awayOrLocked\""}, {"phone.idleMinutes", "10"},
        {"phone.keepHours", "24"},
        {"keepAwake.lidChoice", "\"sleepWhenDone\""}, {"keepAwake.guardrails", R"({"batteryFloor":15,"onlyWhileCharging":false})"}, {"keepAwake.rules", R"({"agents":true,"appBundleIDs":[],"apps":true,"display":false,"power":false})"},
        {"keepAwake.allowDisplaySleep", "false"}, {"keepAwake.autoEnabled", "false"}, {"keepAwake.graceSeconds", "180"},
        {"keepAwake.customRules", "[]"}, {"keepAwake.lidHours", "8"}, {"keepAwake.sleepWins", "true"},
    };

    QMap<QString, QString> expectedByName;
    for (const KeyRow &row : expected) {
        EXPECT_FALSE(expectedByName.contains(row.name)) << row.name.toStdString() << " is listed twice";
        expectedByName.insert(row.name, row.json);
    }
    for (auto it = expectedByName.cbegin(); it != expectedByName.cend(); ++it)
        EXPECT_EQ(actual.value(it.key(), QStringLiteral("<not registered>")), it.value()) << it.key().toStdString();
    for (auto it = actual.cbegin(); it != actual.cend(); ++it)
        EXPECT_TRUE(expectedByName.contains(it.key())) << it.key().toStdString() << " is registered but not listed here";

    // Two keys with one name would share a stored entry.
    EXPECT_EQ(SettingRegistry::shared().duplicates(), QStringList{});
    EXPECT_EQ(Keys::alwaysShowDock.storageKey(), QStringLiteral("wembrel.general.alwaysShowDock"));
}

TEST(Keys, EventKindFamiliesTakeTheCatalogueDefaults)
{
    struct Case {
        QString kind;
        QString styleName;
        EventStyle style;
        double duration;
        bool timeSensitive;
        double rateLimit;
    };
    const QList<Case> cases{
        {"clipboard.copied", "alert.clipboard.copied.style", EventStyle::ear, 3, false, 0},
        {"ai.stuck", "alert.ai.stuck.style", EventStyle::card, 6, true, 30},
        {"keepAwake.awayPhysical", "alert.keepAwake.awayPhysical.style", EventStyle::card, 6, false, 300},
        // Unknown kinds and kinds in another letter case take the generic row.
        {"Messages.incoming", "alert.Messages.incoming.style", EventStyle::card, 6, false, 30},
        {"", "alert..style", EventStyle::card, 6, false, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        EXPECT_EQ(Keys::eventStyle(c.kind).name, c.styleName);
        EXPECT_EQ(Keys::eventStyle(c.kind).defaultValue, c.style);
        EXPECT_EQ(Keys::eventDuration(c.kind).name, "alert." + c.kind + ".durationSec");
        EXPECT_EQ(Keys::eventDuration(c.kind).defaultValue, c.duration);
        EXPECT_EQ(Keys::eventTimeSensitive(c.kind).name, "alert." + c.kind + ".timeSensitive");
        EXPECT_EQ(Keys::eventTimeSensitive(c.kind).defaultValue, c.timeSensitive);
        EXPECT_EQ(Keys::eventRateLimit(c.kind).name, "alert." + c.kind + ".rateLimitSec");
        EXPECT_EQ(Keys::eventRateLimit(c.kind).defaultValue, c.rateLimit);
    }
}

TEST(Keys, EarRouteAndModuleFamilies)
{
    const QList<std::pair<EarRoute, bool>> routes{
        {EarRoute::cutFiles, true},      {EarRoute::copied, true},      {EarRoute::aiAttention, true},
        {EarRoute::devServerStopped, true}, {EarRoute::timerDone, true}, {EarRoute::meetingSoon, true},
        {EarRoute::systemWarnings, true}, {EarRoute::audioOutput, true}, {EarRoute::updateReady, true},
        {EarRoute::aiWorking, false},    {EarRoute::timerRunning, false}, {EarRoute::keepAwake, false},
        {EarRoute::nowPlaying, false},
    };
    for (const auto &[route, on] : routes) {
        const auto key = Keys::earRoute(route);
        EXPECT_EQ(key.name, "ears." + enumName(route) + ".open");
        EXPECT_EQ(key.defaultValue, on) << key.name.toStdString();
    }
    EXPECT_EQ(Keys::earRoute(EarRoute::copied).name, "ears.copied.open");

    EXPECT_EQ(Keys::moduleShowsEars("media").name, "module.media.ears");
    EXPECT_TRUE(Keys::moduleShowsEars("media").defaultValue);
    // The id is not checked: an empty one gives two full stops in a row.
    EXPECT_EQ(Keys::moduleShowsEars("").name, "module..ears");
    EXPECT_TRUE(Keys::moduleShowsEars("").defaultValue);
}

TEST(Keys, AlertKindFamilies)
{
    struct Case {
        QString kind;
        bool ears;
        bool notify;
        bool sound;
    };
    const Case cases[]{
        {"vitals.hot", true, true, false},         // listed, notifies, no sound
        {"calendar.reminder", false, false, true}, // listed, kept out of the ears, pet act
        {"timers.break", true, false, false},      // pet act, still silent
        {"ai.finished", true, false, true},        // finished work
        {"keepAwake.battery", true, false, true},  // attention kind no module lists
        {"nobody.lists.this", true, false, false},
        {"", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        EXPECT_EQ(Keys::alertInEars(c.kind).name, "alert." + c.kind + ".ears");
        EXPECT_EQ(Keys::alertInEars(c.kind).defaultValue, c.ears);
        EXPECT_EQ(Keys::alertNotify(c.kind).name, "alert." + c.kind + ".notify");
        EXPECT_EQ(Keys::alertNotify(c.kind).defaultValue, c.notify);
        EXPECT_EQ(Keys::alertSound(c.kind).name, "alert." + c.kind + ".sound");
        EXPECT_EQ(Keys::alertSound(c.kind).defaultValue, c.sound);
        EXPECT_EQ(Keys::alertPhone(c.kind).name, "alert." + c.kind + ".phone");
        EXPECT_FALSE(Keys::alertPhone(c.kind).defaultValue);
    }
}

TEST(Keys, RecordKeysRoundTripThroughTheStore)
{
    MemoryUserDefaults defaults;
    SettingsStore store(defaults);
    EXPECT_EQ(store.value(Keys::keepAwakeSaved), std::nullopt);
    EXPECT_EQ(store.value(Keys::worldClockZones).size(), 3);

    const ProcessStamp quit{ReferenceDate::fromSecondsSinceEpoch(800'000'000), 321, 1'700'000'000, 5};
    const auto saved = SavedKeepAwake::make({KeepAwakeMode::indefinite(), quit.at}, quit);
    store.record(Keys::appQuit, std::optional<ProcessStamp>(quit));
    store.record(Keys::keepAwakeSaved, saved);
    store.setValue(Keys::notchHotkey, KeyCombo{1, KeyModifiers{8}});
    store.setValue(Keys::restingLeft, RestingEarContent::aiTokens);

    // A fresh store reads what the first one wrote.
    SettingsStore reread(defaults);
    EXPECT_EQ(reread.value(Keys::appQuit), quit);
    EXPECT_EQ(reread.value(Keys::keepAwakeSaved), saved);
    EXPECT_EQ(reread.value(Keys::notchHotkey), (KeyCombo{1, KeyModifiers{8}}));
    EXPECT_EQ(reread.value(Keys::restingLeft), RestingEarContent::aiTokens);

    // Something that does not decode reads as the default.
    defaults.setData(Keys::notchHotkey.storageKey(), R"({"keyCode":45})");
    defaults.setData(Keys::restingLeft.storageKey(), R"("AITokens")");
    SettingsStore damaged(defaults);
    EXPECT_EQ(damaged.value(Keys::notchHotkey), KeyCombo::openNotch);
    EXPECT_EQ(damaged.value(Keys::restingLeft), RestingEarContent::none);
}
