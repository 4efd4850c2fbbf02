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
class AwayController;
class TerminalWindowOpener;
class AwayKeepAwake;
class AwayPhone;
class QtNotchScheduler;
class FeedbackModel;
class NotchWindows;
class StepAwaySilencer;
class UserDefaults;
class KeepAwakeModule;
class NotchModule;

// Fills the launch's hooks with this app's parts (tray, memory watch, updater,
// crash card, Step away, notch windows) and owns those parts for the run, so
// main() stays a short launch.
class LaunchWiring {
public:
    LaunchWiring(AppEnvironment &env, UserDefaults &defaults, QStringList arguments);
    ~LaunchWiring();
    LaunchWiring(const LaunchWiring &) = delete;
    LaunchWiring &operator=(const LaunchWiring &) = delete;

    // The hooks for the delegate; they call back into it once attached.
    LaunchServices services();
    void attach(AppDelegate &delegate) { m_delegate = &delegate; }

    // Step away's controller; the keep-awake module links itself to it when it starts.
    AwayController *awayController() const { return m_away.get(); }

    // After the event loop: the notch windows go before the environment does.
    void tearDown();

private:
    std::unique_ptr<QObject> createTray();
    void checkForCrash();
    void rebuildNotchWindows();
    void notchWindowsBuilt();
    void wirePanelParts();
    void linkKeepAwake();
    void linkCodingAgents();
    void linkApprovals();
    void wireKeepAwakeViews();
    void wireStepAwayViews(const std::function<KeepAwakeModule *(NotchModule *)> &keepAwakeOf);
    void wireAIViews();

    AppEnvironment &m_env;
    UserDefaults &m_defaults;
    QStringList m_arguments;
    AppDelegate *m_delegate = nullptr;
    std::unique_ptr<AppUpdater> m_updater;
    std::unique_ptr<FeedbackModel> m_feedback;
    std::unique_ptr<StepAwaySilencer> m_silencer;
    std::unique_ptr<QtNotchScheduler> m_awayScheduler;
    std::unique_ptr<AwayPhone> m_awayPhone;
    std::unique_ptr<AwayController> m_away;
    std::unique_ptr<AwayKeepAwake> m_awayKeepAwake;
    std::unique_ptr<AlertCenterHost> m_alertHost;
    std::unique_ptr<TerminalWindowOpener> m_terminalOpener;
    std::unique_ptr<NotchWindows> m_windows;
    std::unique_ptr<EarsPlatform> m_ears;
};

} // namespace quendle
