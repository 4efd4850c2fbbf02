#pragma once

#include "Wembrel/app/AppDelegate.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace quendle {

class AppEnvironment;
class AlertCenterHost;
class AppUpdater;
class EarsPlatform;
class TerminalWindowOpener;
class FeedbackModel;
class NotchWindows;
class UserDefaults;

// Fills the launch's hooks with the shell's parts (tray, memory watch, updater,
// crash card, notch windows, the inbox and dock pages, the terminal opener
// features use) and owns them for the run, so main() stays a short launch.
// Features add their own parts through their modules' contributions; nothing
// here names one.
class LaunchWiring {
public:
    LaunchWiring(AppEnvironment &env, UserDefaults &defaults, QStringList arguments);
    ~LaunchWiring();
    LaunchWiring(const LaunchWiring &) = delete;
    LaunchWiring &operator=(const LaunchWiring &) = delete;

    // The hooks for the delegate; they call back into it once attached.
    LaunchServices services();
    void attach(AppDelegate &delegate) { m_delegate = &delegate; }

    // After the event loop: the notch windows go before the environment does.
    void tearDown();

private:
    std::unique_ptr<QObject> createTray();
    void checkForCrash();
    void rebuildNotchWindows();
    void notchWindowsBuilt();
    void wirePanelParts();
    void publishTerminalOpener();

    AppEnvironment &m_env;
    UserDefaults &m_defaults;
    QStringList m_arguments;
    AppDelegate *m_delegate = nullptr;
    std::unique_ptr<AppUpdater> m_updater;
    std::unique_ptr<FeedbackModel> m_feedback;
    std::unique_ptr<AlertCenterHost> m_alertHost;
    std::unique_ptr<TerminalWindowOpener> m_terminalOpener;
    std::unique_ptr<NotchWindows> m_windows;
    std::unique_ptr<EarsPlatform> m_ears;
};

} // namespace quendle
