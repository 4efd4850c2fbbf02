#include "WembrelCore/events/EventLook.h"
#include "WembrelCore/settings/Keys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingRegistry.h"
#include "WembrelCore/settings/SettingsStore.h"

#include "WembrelCore/audio/AudioRules.h"
#include "WembrelCore/hotkeys/QuitAppLists.h"
#include "WembrelCore/integrations/IntegrationKeys.h"
#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"
#include "WembrelCore/keepawake/WorkloadRule.h"
#include "WembrelCore/onboarding/OnboardingProgress.h"
#include "WembrelCore/onboarding/ShortcutTile.h"
#include "WembrelCore/timers/QuickTimer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QString kGoldenPath = QStringLiteral(QUENDLE_TEST_DATA_DIR "/settings/export-every-key.json");

QDateTime utc(qint64 secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::UTC);
}

// Keys whose readers come with later features: the stored name and a value of
// the type they hold, so their stored form is pinned down too.
template <SettingValue T>
void put(SettingsStore &store, const char *name, const T &value)
{
    store.setValue(SettingKey<T>(QString::fromLatin1(name), T{}), value);
}

// Fills a store with a value other than the default for every setting, through
// the typed keys where they exist, so that the export pins every stored form.
void fillEveryKey(SettingsStore &store)
{
    const ProcessStamp stamp{utc(1'700'000'100), 4321, 1'699'990'000, 7};

    // General, appearance and the app's own bookkeeping.
    store.setValue(Keys::alwaysShowDock, true);
    store.setValue(Keys::collapseDelayMs, qint64(450));
    store.setValue(Keys::display, DisplayChoice::followMouse);
    store.setValue(Keys::haptics, false);
    store.setValue(Keys::hoverDelayMs, qint64(320));
    store.setValue(Keys::islandOnExternal, false);
    store.setValue(Keys::launchAtLogin, true);
    store.setValue(Keys::movieMode, false);
    store.setValue(Keys::openEarTarget, false);
    store.setValue(Keys::openOnDrag, false);
    store.setValue(Keys::openOnHover, false);
    store.setValue(Keys::swipeGestures, false);
    store.setValue(Keys::animationSpeed, 1.25);
    store.setValue(Keys::chromeAppearance, QStringLiteral("dark"));
    store.setValue(Keys::reduceEffects, true);
    store.record(Keys::appQuit, std::optional<ProcessStamp>(stamp));

    // Notch, dock and ears.
    store.setValue(Keys::dockHidden, QStringList{"focus"});
    store.setValue(Keys::dockOrder, QStringList{"dev", "home", "stash"});
    store.setValue(Keys::dockOverflow, QStringList{"system"});
    store.setValue(Keys::dualEars, false);
    store.setValue(Keys::earFitMenuBar, false);
    store.setValue(Keys::earWidth, EarWidth::wide);
    store.setValue(Keys::notchGlass, NotchGlass::clear);
    store.setValue(Keys::musicInFront, false);
    store.setValue(Keys::otherActivityGlance, qint64(10));
    store.setValue(Keys::restingLeft, RestingEarContent::battery);
    store.setValue(Keys::restingRight, RestingEarContent::devServers);
    store.setValue(Keys::showRestingEars, true);
    store.setValue(Keys::notchTheme, NotchTheme::glass);
    store.setValue(Keys::earRoute(EarRoute::copied), false);
    store.setValue(Keys::earRoute(EarRoute::keepAwake), true);
    store.setValue(Keys::moduleShowsEars(QStringLiteral("media")), false);
    store.setModuleEnabled(QStringLiteral("media"), false);
    store.setValue(SettingKey<bool>(QStringLiteral("module.media.tab"), true), false);

    // Hover cards.
    store.setValue(Keys::hoverDelayMsCards, qint64(600));
    store.setValue(Keys::hoverCards, false);

    // Events and alerts, with one kind's whole family.
    store.setValue(Keys::eventsCoalesceSec, 9.5);
    store.setValue(Keys::eventKeyboardShortcuts, false);
    store.setValue(Keys::quietMode, true);
    store.setValue(Keys::quietUntil, 821'000'000.5);
    store.setValue(Keys::redactPreviews, true);
    store.setValue(Keys::alertCardSize, AlertCardSize::compact);
    store.setValue(Keys::alertDuration, 11.0);
    store.setValue(Keys::notificationGrouping, NotificationGrouping::byApp);
    store.setValue(Keys::messageTimeout, 20.0);
    store.setValue(Keys::muteAll, true);
    store.setValue(Keys::respectFocus, false);
    store.setValue(Keys::alertStyle, AlertStyle::ears);
    const QString kind = QStringLiteral("ai.stuck");
    store.setAlert(kind, false);
    store.setValue(Keys::alertInEars(kind), false);
    store.setValue(Keys::alertNotify(kind), true);
    store.setValue(Keys::alertSound(kind), false);
    store.setValue(Keys::alertPhone(kind), true);
    store.setValue(Keys::eventTimeSensitive(kind), false);
    store.setValue(Keys::eventStyle(kind), EventStyle::ear);
    store.setValue(Keys::eventDuration(kind), 12.0);
    store.setValue(Keys::eventRateLimit(kind), 120.0);
    // A kind the pet can take: its look is written as style and pet route.
    store.setEventLook(QStringLiteral("calendar.reminder"), EventLook::both, true);
    store.setValue(SettingKey<bool>(QStringLiteral("away.forward.ai.stuck"), false), true);

    // Global shortcuts, Finder and the quit guard.
    store.setValue(Keys::clipboardHotkey, KeyCombo{9, KeyModifiers{11}});
    store.setValue(Keys::colorHotkey, KeyCombo{8, KeyModifiers{11}});
    store.setValue(Keys::notchHotkey, KeyCombo{45, KeyModifiers{11}});
    store.setValue(Keys::ocrHotkey, KeyCombo{31, KeyModifiers{11}});
    store.setValue(Keys::paletteHotkey, KeyCombo{49, KeyModifiers{3}});
    store.setValue(Keys::quietHotkey, KeyCombo{12, KeyModifiers{11}});
    store.setValue(Keys::muteMicsHotkey, KeyCombo{46, KeyModifiers{11}});
    store.setValue(Keys::switchOutputHotkey, KeyCombo{37, KeyModifiers{3}});
    store.setValue(Keys::awayHotkey, KeyCombo{0, KeyModifiers{11}});
    store.setValue(Keys::keepAwakeLidHotkey, KeyCombo{7, KeyModifiers{3}});
    store.setValue(Keys::keepAwakeAutoHotkey, KeyCombo{7, KeyModifiers{11}});
    store.setValue(Keys::keepAwakeStopHotkey, KeyCombo{8, KeyModifiers{3}});
    put(store, "hotkey.cleaning", std::optional<KeyCombo>(KeyCombo{12, KeyModifiers{3}}));
    store.setValue(Keys::finderCutPaste, false);
    store.setValue(Keys::finderPasteImages, false);
    store.setValue(Keys::finderRenameF2, false);
    store.setValue(Keys::finderShowCutInNotch, false);
    store.setValue(Keys::quitProtection, false);
    put(store, "keyguard.quitHow", QStringLiteral("pressTwice"));
    put(store, "keyguard.quitScope", QStringLiteral("only"));
    put(store, "keyguard.quitApps", QuitAppLists{{"com.example.editor"}, {"com.example.mail"}});
    put(store, "keyguard.cleaningSeconds", qint64(120));
    put(store, "keyguard.cleaningLockTrackpad", true);

    // Clipboard and capture.
    store.setValue(Keys::clipboardAlwaysPlain, true);
    store.setValue(Keys::clipboardCleanLinks, false);
    store.setValue(Keys::clipboardClearAfter, ClipboardClearAfter::fiveMinutes);
    store.setValue(Keys::clipboardClearOnLock, true);
    store.setValue(Keys::clipboardClearOnSleep, true);
    store.setValue(Keys::copyToastMode, CopyToastMode::all);
    store.setValue(Keys::clipboardExcluded, QStringList{"org.keepassxc.KeePassXC", "Passwörter"});
    store.setValue(Keys::clipboardLimit, qint64(500));
    store.setValue(Keys::clipboardLinkPreviews, false);
    store.setValue(Keys::colorFormat, QStringLiteral("hsl"));

    // Media, audio, calendar, weather, timers, vitals, maintenance.
    store.setValue(Keys::mediaCinematicLight, false);
    store.setValue(Keys::mediaEarLyrics, false);
    store.setValue(Keys::mediaLyrics, true);
    store.setValue(Keys::mediaPin, false);
    store.setValue(Keys::mediaShowDock, false);
    store.setValue(Keys::mediaSize, MediaSize::full);
    store.setValue(Keys::mediaVisualizer, true);
    store.setValue(Keys::headphonesShowBattery, false);
    put(store, "audio.rules", AudioRules{true, 25, true, QStringLiteral("alsa_input.usb-mic"), QStringLiteral("USB Mic"), true});
    store.setValue(Keys::calendarIDs, QStringList{"work", "home/family"});
    store.setValue(Keys::calendarLeadMinutes, qint64(5));
    store.setValue(Keys::weatherFahrenheit, true);
    store.setValue(Keys::weatherPlace,
                   std::optional<Place>(Place{QStringLiteral("Zürich"), QStringLiteral("Switzerland"),
                                              std::nullopt, 47.3769, 8.5417}));
    store.setValue(Keys::weatherUseLocation, false);
    store.setValue(Keys::worldClockZones, QList<ClockZone>{ClockZone(QStringLiteral("Jakarta"), QStringLiteral("Asia/Jakarta")),
                                                          ClockZone(QStringLiteral("New York"), QStringLiteral("America/New_York"))});
    store.setValue(Keys::hydrationSchedule, HydrationSchedule(60, 8, 20));
    store.setValue(Keys::hydrationEnabled, true);
    store.setValue(Keys::timerRecentMinutes, qint64(40));
    QuickTimer timer;
    timer.minutes = 25;
    timer.startedAt = utc(1'700'000'000);
    timer.countdown = Countdown{QStringLiteral("Tea"), 1500, utc(1'700'001'500), std::nullopt};
    store.record(Keys::timerSaved, std::optional<QuickTimer>(timer));
    store.setValue(Keys::vitalsCPUBusyMinutes, qint64(15));
    store.setValue(Keys::vitalsCPUBusyPercent, qint64(90));
    store.setValue(Keys::vitalsDiskFreeGB, qint64(50));
    store.setValue(Keys::maintenanceOnAppDelete, AppDeleteAction::nothing);
    put(store, "sounds.enabled", false);
    put(store, "sounds.volume", 0.4);

    // Developer: dev servers, git, projects, command hook.
    store.setValue(Keys::devAlertAllListeners, true);
    store.setValue(Keys::devFavoritePorts, QList<qint64>{3000});
    store.setValue(Keys::devIgnoredPorts, QList<qint64>{5432, 6379});
    store.setValue(Keys::devScanInterval, qint64(7));
    store.setValue(Keys::devWatchedPorts, QList<qint64>{8080, 5173});
    store.setValue(Keys::gitRoots, QStringList{"/home/sam/src", "/srv/repos"});
    store.setValue(Keys::gitTrusted, QStringList{});
    store.setValue(Keys::projectsEditor, QStringLiteral("zed"));
    store.setValue(Keys::projectsHidden, QStringList{"/home/sam/src/old"});
    store.setValue(Keys::projectsPinned, QStringList{"/home/sam/src/quendle"});
    store.setValue(Keys::projectsSources, QStringList{"agents", "spotlight"});
    store.setValue(Keys::projectsTerminal, QStringLiteral("iterm"));
    store.setValue(Keys::commandHookEnabled, true);
    store.record(Keys::commandHookLastEvent, std::optional<QDateTime>(utc(1'700'000'200)));
    store.setValue(Keys::commandHookOnlyBackground, false);
    store.setValue(Keys::commandHookThreshold, qint64(90));

    // Coding agents.
    store.setValue(Keys::aiAgents, QStringList{"codex"});
    store.setValue(Keys::aiAnswerFromNotch, false);
    store.setValue(Keys::claudeHookInbox, true);
    store.record(Keys::aiCleanupRemindedAt, 1'700'000'300.0);
    store.record(Keys::aiCleanupScannedAt, 1'700'000'400.25);
    store.setValue(Keys::aiCleanupReminder, false);
    store.setValue(Keys::aiHistoryHidden, QStringList{"session-1"});
    store.setValue(Keys::aiLimitEarAt, qint64(85));
    store.setValue(Keys::aiLimitResetAlert, false);
    store.setValue(Keys::aiLimitStaleMinutes, qint64(60));
    store.setValue(Keys::aiLimitThresholds, QList<qint64>{60, 95});
    store.setValue(Keys::aiLimitsClaude, false);
    store.setValue(Keys::aiLimitsCodex, false);
    store.setValue(Keys::aiPriceOverrides,
                   QMap<QString, ModelPrice>{{QStringLiteral("model/large"), ModelPrice{3.5, 14.0, 0.1}}});
    store.record(Keys::aiRestartBoot, 1'699'990'000.0);
    store.record(Keys::aiRestartSessions, QStringList{"a1", "b2"});
    store.setValue(Keys::aiStuckMinutes, qint64(45));
    put(store, "aiLimits.claudeOAuth", false);

    // Home, toolbox, onboarding, reports, phone, integrations.
    store.setValue(Keys::homeWidgetSizes, QMap<QString, QString>{{"vitals", "large"}, {"focus", "small"}});
    store.setValue(Keys::homeWidgets, QStringList{"vitals", "nowPlaying"});
    put(store, "home.shortcutTiles",
        QList<ShortcutTile>{ShortcutTile{QStringLiteral("Morning"), ShortcutTile::defaultSymbol(), std::nullopt}});
    store.setValue(Keys::toolboxDetect, QStringList{"json", "uuid"});
    store.setValue(Keys::toolboxRecent, QStringList{"hash", "regex"});
    store.record(Keys::onboardingProgress,
                 std::optional<OnboardingProgress>(OnboardingProgress{OnboardingStep::permissions,
                                                                      {Persona::developer, Persona::writer},
                                                                      PermissionID::accessibility}));
    store.setValue(Keys::onboardingResumeOnLaunch, true);
    store.setValue(Keys::onboardingCompletedVersion, std::optional<QString>(QStringLiteral("1.4.2")));
    store.setValue(Keys::crashReports, CrashReportChoice::never);
    store.record(Keys::crashReportsSeen, std::optional<QDateTime>(utc(1'700'000'500)));
    store.record(Keys::reportedIssues, QStringList{"issue-7"});
    store.setValue(Keys::phoneViaReminders, true);
    store.setValue(Keys::phoneWhen, PhoneWhen::idle);
    store.setValue(Keys::phoneIdleMinutes, 30);
    store.setValue(Keys::phoneKeepHours, 48);
    store.setValue(Keys::integrationInbound, true);
    put(store, "integrations.calls", true);
    put(store, "integrations.exports", true);
    put(store, "integrations.exportsFolder", QStringLiteral("~/Videos/Exports"));
    put(store, "integrations.localModels", true);
    put(store, "integrations.reviews", true);

    // Keep awake and step away.
    const auto saved = SavedKeepAwake::make({KeepAwakeMode::duration(3600), utc(1'700'000'000)}, stamp);
    store.record(Keys::keepAwakeSaved, saved);
    put(store, "keepAwake.allowDisplaySleep", true);
    put(store, "keepAwake.sleepWins", true);
    put(store, "keepAwake.graceSeconds", qint64(300));
    put(store, "keepAwake.lidHours", 2.5);
    put(store, "keepAwake.customRules", QList<WorkloadRule>{WorkloadRule{WorkloadKind::custom, QStringLiteral("ffmpeg"), 20}});
    put(store, "keepAwake.guardrails", GuardrailPolicy{25, true});
    put(store, "keepAwake.rules", KeepAwakeRules{true, true, {"org.videolan.vlc"}, true, false});
    put(store, "away.afterUnlock", QStringLiteral("keepOn"));
    put(store, "away.capHours", 6.0);
    put(store, "away.physicalAlerts", true);
    put(store, "away.screenNeedingExtra", QStringList{"Remote Desktop"});
    put(store, "away.silence", true);
    put(store, "away.sleepWhenWorkDone", true);

    // The pet, its chat and its voice.
    store.setValue(Keys::petEnabled, false);
    store.setValue(Keys::petName, QStringLiteral("Mochi-chan 🍡"));
    store.setValue(Keys::petKind, PetKind::kapi);
    store.setValue(Keys::petSmartBrain, true);
    store.setValue(Keys::petTalk, false);
    put(store, "pet.batteryFloor", qint64(20));
    put(store, "pet.cardStyle", QStringLiteral("sticker"));
    put(store, "pet.chattiness", QStringLiteral("chatty"));
    put(store, "pet.place", QStringLiteral("underNotch"));
    for (const char *name : {"pet.chat.appleOffered", "pet.chat.handoff", "pet.chat.onTop", "pet.chat.voice",
                             "pet.eveningRecap", "pet.messy", "pet.moments", "pet.morningBrief", "pet.realMode",
                             "pet.suggestions", "pet.vacation", "pet.voice.babbleReactions", "pet.voice.holdOption",
                             "pet.voice.readAloud", "pet.voice.sendOnRelease"})
        put(store, name, true);
    put(store, "pet.chat.provider", QStringLiteral("auto"));
    put(store, "pet.chat.providers", QStringList{});
    put(store, "pet.voice.language", QStringLiteral("id-ID"));
    put(store, "pet.voice.speaking", QStringLiteral("babble"));
    put(store, "pet.voice.speed", 1.2);
}

// Bookkeeping kept by the app that an import file never carries.
const QSet<QString> kNotImportable{
    "wembrel.app.quit",          "wembrel.keepAwake.saved",    "wembrel.timers.saved",
    "wembrel.commandHook.lastEvent", "wembrel.ai.cleanup.remindedAt", "wembrel.ai.cleanup.scannedAt",
    "wembrel.ai.restart.boot",   "wembrel.ai.restart.sessions", "wembrel.onboarding.progress",
    "wembrel.onboarding.resumeOnLaunch", "wembrel.reports.crashSeen", "wembrel.reports.issuesSent",
    "wembrel.general.launchAtLogin",
};

} // namespace

// The stored form of every setting and the export around them must never
// change: files written by earlier versions are read back by later ones.
TEST(SettingsExportGolden, EveryKeyExportsByteForByte)
{
    MemoryUserDefaults defaults;
    SettingsStore store(defaults);
    fillEveryKey(store);
    const QByteArray exported = store.exportJSON();

    QFile golden(kGoldenPath);
    const QByteArray expected = golden.open(QIODevice::ReadOnly) ? golden.readAll() : QByteArray();
    if (exported != expected) {
        const QString actualPath = QDir::temp().filePath(QStringLiteral("export-every-key.actual.json"));
        QFile actual(actualPath);
        if (actual.open(QIODevice::WriteOnly))
            actual.write(exported);
        FAIL() << "the export differs from " << kGoldenPath.toStdString() << "; this run's export is in "
               << actualPath.toStdString();
    }
}

// The same file imports whole: every value passes its key's check, and every
// setting a user can carry over is taken.
TEST(SettingsExportGolden, EveryImportableKeyIsTakenBack)
{
    QFile golden(kGoldenPath);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray file = golden.readAll();

    const auto parsed = SettingsStore::parseImport(file);
    ASSERT_TRUE(parsed) << parsed.error.message.toStdString();
    QSet<QString> taken;
    for (const SettingsStore::ImportEntry &entry : *parsed.value)
        taken.insert(entry.storageKey);

    QSet<QString> expected;
    const QJsonObject object = QJsonDocument::fromJson(file).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!kNotImportable.contains(it.key()))
            expected.insert(it.key());
    }
    EXPECT_EQ(taken, expected);

    MemoryUserDefaults defaults;
    SettingsStore store(defaults);
    ASSERT_TRUE(store.importJSON(file));
    fillEveryKey(store);
    const auto preview = store.previewImport(file);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview.value->changed, 0);
}

// Every key the file holds is still registered under its name, so no key the
// file covers can drop out of the export unnoticed.
TEST(SettingsExportGolden, EveryKeyItHoldsIsStillRegistered)
{
    QFile golden(kGoldenPath);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(golden.readAll()).object();
    QSet<QString> declared;
    for (const SettingDeclaration &d : SettingRegistry::shared().declarations())
        declared.insert(QStringLiteral("wembrel.") + d.name);
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Members of a family (module switches, alert kinds, ...) are known by their pattern.
        EXPECT_TRUE(declared.contains(it.key()) || SettingRegistry::shared().validate(it.key(), "null").has_value())
            << it.key().toStdString();
    }
}
