#include "FakePlatform.h"
#include "Wembrel/app/AppDelegate.h"
#include "Wembrel/app/AppEnvironment.h"
#include "WembrelCore/permissions/PermissionKeys.h"
#include "WembrelCore/onboarding/OnboardingKeys.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QMenu>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qunsetenv("DESKTOP_AUTOSTART_ID");
        const auto record = [this](const char *name) { return [this, name] { calls << name; }; };
        services.installMainMenu = record("installMainMenu");
        services.startMemoryWatch = record("startMemoryWatch");
        services.refreshIntegrations = record("refreshIntegrations");
        services.loadLoginShell = record("loadLoginShell");
        services.applyIntegrationHub = record("applyIntegrationHub");
        services.rebuildNotchWindows = record("rebuildNotchWindows");
        services.applyEarFit = record("applyEarFit");
        services.subscribePermissions = record("subscribePermissions");
        services.refreshPermissions = record("refreshPermissions");
        services.observeScreens = record("observeScreens");
        services.applyQuiet = record("applyQuiet");
        services.registerHotkeys = record("registerHotkeys");
        services.applyHotkeys = record("applyHotkeys");
        services.applyDockIcon = record("applyDockIcon");
        services.startUpdater = record("startUpdater");
        services.checkForCrash = record("checkForCrash");
        services.connectWindows = record("connectWindows");
        services.warnIfSleepDisabled = record("warnIfSleepDisabled");
        services.restoreAwaySilenced = record("restoreAwaySilenced");
        services.refreshLayout = record("refreshLayout");
        services.createTray = [this] {
            calls << "createTray";
            return std::make_unique<QObject>();
        };
        services.openSettings = [this](std::optional<SettingsPage> page) {
            calls << "openSettings:" + (page ? SettingsPages::rawValue(*page) : QString("none"));
        };
        services.openOnboarding = [this](bool resume) { calls << (resume ? "onboarding:resume" : "onboarding:start"); };
    }

    MemoryUserDefaults defaults;
    LaunchServices services;
    QStringList calls;
};

} // namespace

TEST_F(AppDelegateTest, LaunchRunsEveryStepInItsFixedOrder)
{
    AppEnvironment env(defaults, FakePlatform::make());
    const QString id = ModuleCatalog::all().constFirst().id;
    env.settings().setModuleEnabled(id, true);
    env.settings().setValue(Keys::display, DisplayChoice::followMouse);
    AppDelegate delegate(env, services);
    delegate.applicationDidFinishLaunching();

    EXPECT_EQ(delegate.trace(),
              (QStringList{"installMainMenu", "startMemoryWatch", "handleSigterm", "refreshIntegrations",
                           "loadLoginShell", "normaliseDisplay", "reconcileModules", "applyIntegrationHub",
                           "timerFixture", "rebuildNotchWindows", "applyEarFit", "subscribePermissions",
                           "refreshPermissions", "observeScreens", "createMenuBar", "applyQuiet", "registerHotkeys",
                           "applyHotkeys", "applyDockIcon", "observeSettings", "startUpdater", "checkForCrash",
                           "connectWindows", "warnIfSleepDisabled", "restoreAwaySilenced", "decideOpening"}));
    // The services ran inside their steps, in the same order; a first launch ends in onboarding.
    EXPECT_EQ(calls,
              (QStringList{"installMainMenu", "startMemoryWatch", "refreshIntegrations", "loadLoginShell",
                           "applyIntegrationHub", "rebuildNotchWindows", "applyEarFit", "subscribePermissions",
                           "refreshPermissions", "observeScreens", "createTray", "applyQuiet", "registerHotkeys",
                           "applyHotkeys", "applyDockIcon", "startUpdater", "checkForCrash", "connectWindows",
                           "warnIfSleepDisabled", "restoreAwaySilenced", "onboarding:start"}));
    EXPECT_EQ(calls.constLast(), "onboarding:start");
    EXPECT_EQ(env.settings().value(Keys::display), DisplayChoice::main);
    EXPECT_TRUE(env.registry().running().contains(id));
    ASSERT_NE(delegate.tray(), nullptr);
    ASSERT_NE(delegate.signalRelay(), nullptr);
    EXPECT_TRUE(delegate.signalRelay()->isActive());
}

TEST_F(AppDelegateTest, WhatOpensAtTheEndOfLaunch)
{
    struct Case {
        const char *name;
        std::function<void(SettingsStore &, UserDefaults &)> arrange;
        QString opened;
    };
    const QList<Case> cases{
        {"first launch", [](SettingsStore &, UserDefaults &) {}, "onboarding:start"},
        {"resume", [](SettingsStore &s, UserDefaults &) { s.setValue(Keys::onboardingResumeOnLaunch, true); },
         "onboarding:resume"},
        {"set up", [](SettingsStore &s, UserDefaults &) {
             s.setValue(Keys::onboardingCompletedVersion, std::optional<QString>("1.0"));
         }, "openSettings:general"},
        {"reopen key", [](SettingsStore &s, UserDefaults &d) {
             s.setValue(Keys::onboardingCompletedVersion, std::optional<QString>("1.0"));
             d.setValue("wembrel.internal.reopenSettings", QString("privacy"));
         }, "openSettings:privacy"},
        {"reopen key naming no page", [](SettingsStore &, UserDefaults &d) {
             d.setValue("wembrel.internal.reopenSettings", QString("nowhere"));
         }, "onboarding:start"},
    };
    for (const Case &c : cases) {
        MemoryUserDefaults fresh;
        AppEnvironment env(fresh, FakePlatform::make());
        c.arrange(env.settings(), fresh);
        calls.clear();
        AppDelegate delegate(env, services);
        delegate.applicationDidFinishLaunching();
        EXPECT_EQ(calls.constLast(), c.opened) << c.name;
    }

    MemoryUserDefaults loginDefaults;
    AppEnvironment env(loginDefaults, FakePlatform::make());
    env.settings().setValue(Keys::onboardingCompletedVersion, std::optional<QString>("1.0"));
    qputenv("DESKTOP_AUTOSTART_ID", "1");
    calls.clear();
    AppDelegate delegate(env, services);
    delegate.applicationDidFinishLaunching();
    qunsetenv("DESKTOP_AUTOSTART_ID");
    EXPECT_FALSE(calls.join(',').contains("openSettings")) << "a login-item launch opens nothing";

    // Our own login item marks its launches too.
    auto platform = std::make_unique<FakePlatform>();
    platform->fakeLoginItem().launchedAtLogin = true;
    MemoryUserDefaults itemDefaults;
    AppEnvironment itemEnv(itemDefaults, std::move(platform));
    itemEnv.settings().setValue(Keys::onboardingCompletedVersion, std::optional<QString>("1.0"));
    calls.clear();
    AppDelegate itemDelegate(itemEnv, services);
    itemDelegate.applicationDidFinishLaunching();
    EXPECT_FALSE(calls.join(',').contains("openSettings")) << "a launch by our login item opens nothing";
}

TEST_F(AppDelegateTest, SettingsBurstsRebuildTheWindowsOnlyForDisplayChanges)
{
    AppEnvironment env(defaults, FakePlatform::make());
    AppDelegate delegate(env, services);
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(delegate.displayConfig(), "builtIn|true");

    calls.clear();
    env.settings().setValue(Keys::alwaysShowDock, true);
    delegate.settingsChanged();
    EXPECT_EQ(calls, (QStringList{"applyIntegrationHub", "refreshLayout", "applyEarFit", "applyHotkeys", "applyQuiet",
                                  "applyDockIcon"}));

    calls.clear();
    env.settings().setValue(Keys::islandOnExternal, false);
    delegate.settingsChanged();
    EXPECT_TRUE(calls.contains("rebuildNotchWindows"));
    calls.clear();
    delegate.settingsChanged();
    EXPECT_FALSE(calls.contains("rebuildNotchWindows"));
}

