#pragma once

#include "Wembrel/app/Termination.h"
#include "Wembrel/app/UrlScheme.h"
#include "WembrelCore/settings/SettingsPage.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class AppEnvironment;

// What launching asks of the parts of the app that live elsewhere (notch
// windows, settings and onboarding windows, palette, hub, hot keys, updater,
// Step away...). Every default does nothing; the app fills in what it has.
struct LaunchServices {
    std::function<void()> installMainMenu;
    std::function<void()> startMemoryWatch;
    std::function<void()> refreshIntegrations;
    std::function<void()> loadLoginShell;
    std::function<void()> applyIntegrationHub;
    std::function<void()> rebuildNotchWindows;
    std::function<void()> applyEarFit;
    std::function<void()> subscribePermissions;
    std::function<void()> refreshPermissions;
    std::function<void()> observeScreens;
    // The tray item (its controller lives as long as the delegate).
    std::function<std::unique_ptr<QObject>()> createTray;
    std::function<void()> applyQuiet;
    std::function<void()> registerHotkeys;
    std::function<void()> applyHotkeys;
    std::function<void()> applyDockIcon;
    std::function<void()> startUpdater;
    std::function<void()> checkForCrash;
    std::function<void()> connectWindows;
    std::function<void()> warnIfSleepDisabled;
    std::function<void()> restoreAwaySilenced;
    std::function<void()> refreshLayout;
    std::function<void(bool)> setPaused;
    std::function<void(std::optional<SettingsPage>)> openSettings;
    std::function<void(bool resume)> openOnboarding;
    std::function<void()> togglePalette;
    std::function<void(const QString &moduleID)> openModule;
    std::function<void(const StashRoute &)> openStash;
    std::function<void(const QUrl &)> handleEar;
    std::function<void(int minutes)> startTimerFixture;
    // Termination.
    std::function<void()> restoreAwayForQuit;
    std::function<void()> stopIntegrations;
    // Ends the event loop once everything is stopped.
    std::function<void()> exitLoop;
};

// The application's delegate: wires the app together at launch in one fixed
// order, follows settings changes, handles links and ends the run.
class AppDelegate : public QObject, private UrlActions {
    Q_OBJECT
public:
    AppDelegate(AppEnvironment &env, LaunchServices services, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The launch sequence; `trace()` names the steps in the order they ran.
    void applicationDidFinishLaunching();
    const QStringList &trace() const { return m_trace; }

    // Links opened for the app (from the command line or a later launch).
    void handleURLs(const QList<QUrl> &urls);
    // The app was launched again without a link: the settings window opens.
    void reopen();

    // The orderly end of the run; does its work once.
    void terminate();
    bool terminated() const { return m_terminated; }

    // What runs after a burst of settings changes (100 ms quiet).
    void settingsChanged();
    // "<display>|<islandOnExternal>", the choice the notch windows were built for.
    QString displayConfig() const;

    void setPaused(bool paused);
    QObject *tray() const { return m_tray.get(); }
    SignalRelay *signalRelay() const { return m_signals; }

    // Login-item launches open nothing; the desktop marks autostarted apps.
    bool launchedAsLoginItem() const;

    // How the launch chooses what to open at its end.
    enum class Opening { settingsBench, none, reopenSettings, onboardingResume, onboarding, settingsGeneral };

private:
    void step(const char *name, const std::function<void()> &run);
    void normaliseDisplay();
    void timerFixture();
    void observeSettings();
    void decideOpening();

    // UrlActions
    void openSettings(std::optional<SettingsPage> page) override;
    void togglePalette() override;
    void handleEar(const QUrl &url) override;
    void applyQuiet() override;
    void openModule(const QString &moduleID) override;
    void openStash(const StashRoute &route) override;

    AppEnvironment &m_env;
    LaunchServices m_services;
    QStringList m_trace;
    std::unique_ptr<QObject> m_tray;
    SignalRelay *m_signals = nullptr;
    QTimer m_settingsDebounce;
    std::optional<QString> m_lastDisplayConfig;
    bool m_paused = false;
    bool m_terminated = false;
};

} // namespace quendle
