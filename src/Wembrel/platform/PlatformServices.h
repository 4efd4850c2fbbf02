#pragma once

#include <functional>
#include <memory>

namespace quendle {

class AppUpdater;
class BusServiceDirectory;
class ClosedLidHelperClient;
class CommandRunner;
class DesktopOpener;
class HttpTransport;
class KeySynth;
class LoginItemService;
class MenuBarReader;
class NotchScreens;
class NotchWindowSystem;
class Notifier;
class OutputMuter;
class PowerAssertions;
class PowerFacts;
class ReminderStore;
class SecretStore;
class StepAwaySystem;
class ResumeSignal;
class SoundOutput;
class SleepEvents;
class SystemProbe;
class UpdateFramework;
class WindowStack;

// Every facility of the system the app runs on, each behind its interface.
// Built in one place (LinuxPlatform::build in the app, FakePlatform in tests),
// owned by the app environment and reached by modules through ModuleContext.
// Members are declared before whatever uses them, so they go in reverse order.
class PlatformServices {
public:
    using UpdateFrameworkFactory = std::function<std::unique_ptr<UpdateFramework>(AppUpdater &)>;

    PlatformServices();
    virtual ~PlatformServices();
    PlatformServices(const PlatformServices &) = delete;
    PlatformServices &operator=(const PlatformServices &) = delete;

    CommandRunner &commands() const { return *m_commands; }
    OutputMuter &outputMuter() const { return *m_outputMuter; }
    PowerFacts &power() const { return *m_power; }
    // Keep-awake: the app's own power assertions and the radar's, the lid and
    // sleep events, and the closed-lid daemon.
    PowerAssertions &powerAssertions() const { return *m_powerAssertions; }
    SleepEvents &sleepEvents() const { return *m_sleepEvents; }
    ClosedLidHelperClient &closedLidHelper() const { return *m_closedLidHelper; }
    SecretStore &secrets() const { return *m_secrets; }
    HttpTransport &http() const { return *m_http; }
    KeySynth &keys() const { return *m_keys; }
    LoginItemService &loginItem() const { return *m_loginItem; }
    BusServiceDirectory &busServices() const { return *m_busServices; }
    Notifier &notifier() const { return *m_notifier; }
    SoundOutput &sound() const { return *m_sound; }
    ResumeSignal &resume() const { return *m_resume; }
    DesktopOpener &opener() const { return *m_opener; }
    SystemProbe &systemProbe() const { return *m_systemProbe; }
    NotchScreens &screens() const { return *m_screens; }
    NotchWindowSystem &windowSystem() const { return *m_windowSystem; }
    // The desktop's window stack, for movie mode.
    WindowStack &windowStack() const { return *m_windowStack; }
    // Where the menu-bar items stand beside the notch; unavailable on Linux.
    MenuBarReader &menuBarReader() const { return *m_menuBarReader; }
    StepAwaySystem &stepAway() const { return *m_stepAway; }
    // None where the system has no reminders store (Linux).
    ReminderStore *reminders() const { return m_reminders.get(); }
    // Empty where the system has no update framework (Linux).
    const UpdateFrameworkFactory &updateFramework() const { return m_updateFramework; }

protected:
    std::unique_ptr<CommandRunner> m_commands;
    std::unique_ptr<OutputMuter> m_outputMuter;
    std::unique_ptr<PowerFacts> m_power;
    std::unique_ptr<PowerAssertions> m_powerAssertions;
    std::unique_ptr<SleepEvents> m_sleepEvents;
    std::unique_ptr<ClosedLidHelperClient> m_closedLidHelper;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<HttpTransport> m_http;
    std::unique_ptr<KeySynth> m_keys;
    std::unique_ptr<LoginItemService> m_loginItem;
    std::unique_ptr<BusServiceDirectory> m_busServices;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<SoundOutput> m_sound;
    std::unique_ptr<ResumeSignal> m_resume;
    std::unique_ptr<DesktopOpener> m_opener;
    std::unique_ptr<SystemProbe> m_systemProbe;
    std::unique_ptr<ReminderStore> m_reminders;
    std::unique_ptr<NotchScreens> m_screens;
    std::unique_ptr<NotchWindowSystem> m_windowSystem;
    std::unique_ptr<WindowStack> m_windowStack;
    std::unique_ptr<MenuBarReader> m_menuBarReader;
    std::unique_ptr<StepAwaySystem> m_stepAway;
    UpdateFrameworkFactory m_updateFramework;
};

} // namespace quendle
