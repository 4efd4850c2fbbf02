#pragma once

#include "Wembrel/app/FeatureModules.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/panel/PanelHooks.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/settings/SettingsPage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quendle {

class AlertHistoryService;
class CommandFinishedAlerts;
class ModuleContributions;
class EventServices;
class HookInbox;
class MenuBarScanner;
class NotchModel;
class PhoneCleanUp;
class NotchModelAccess;
class NotchSounds;
class QuietMode;
class SettingsStore;
class UserDefaults;

// The application-wide objects for the whole run: the platform's facilities,
// the settings store, the module registry with its modules and context, and
// the link to the notch.
class AppEnvironment {
public:
    using ModuleFactory = quendle::ModuleFactory;
    using ShowSettings = std::function<void(std::optional<SettingsPage>, std::optional<QString>)>;

    // Builds the store on `defaults` and the modules (catalogue order; a
    // placeholder for every entry without a factory). Owns the platform.
    AppEnvironment(UserDefaults &defaults, std::unique_ptr<PlatformServices> platform,
                   const std::map<QString, ModuleFactory> &factories = {});
    ~AppEnvironment();

    // True while the notch windows are paused from the tray menu.
    bool paused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }

    PlatformServices &platform() const { return *m_platform; }
    SettingsStore &settings() const { return *m_settings; }
    NotchModel &notch() const { return *m_notch; }
    MenuBarScanner &menuBar() const { return *m_menuBar; }
    EventServices &events() const { return *m_events; }
    NotchSounds &sounds() const { return *m_sounds; }
    QuietMode &quiet() const { return *m_quiet; }
    ModuleRegistry &registry() const { return *m_registry; }
    ModuleContext &context() const { return *m_context; }
    // Where features plug their pages and views into the open panel.
    PanelHooks &panelHooks() { return m_panelHooks; }

    // What the feature modules contributed when the environment was built.
    // The shell adds its own pages (the inbox, the dock editor) the same way.
    ModuleContributions &contributions() const { return *m_contributions; }

    // Connects another notch (held weakly by the context); tests use fakes.
    void setNotch(NotchAccess *notch) { m_context->setNotch(notch); }

    // The alerts page's sample card; a beep while paused or when the notch refuses it.
    void showSampleAlert();

    // Where the integrations page finds the projects the user works on: the
    // paths every source knows, each once, sorted.
    using ProjectSource = std::function<QStringList()>;
    void addProjectSource(ProjectSource source) { m_projectSources.push_back(std::move(source)); }
    QStringList knownProjects() const;

    // Keeps the phone clean-up timer in step with the settings.
    PhoneCleanUp &phoneCleanUp() const { return *m_phoneCleanUp; }

    ShowSettings showSettings = [](std::optional<SettingsPage>, std::optional<QString>) {};

    // The modules in catalogue order: the factory's module for each entry's id,
    // else a placeholder. Modules the catalogue does not list are not built.
    static std::vector<std::unique_ptr<NotchModule>> makeModules(const std::map<QString, ModuleFactory> &factories);

private:
    // Asks every module once for what it adds, and hands it to the panel.
    void collectContributions();

    // First in, last out: everything below may use the platform.
    std::unique_ptr<PlatformServices> m_platform;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<MenuBarScanner> m_menuBar;
    std::unique_ptr<NotchModel> m_notch;
    std::unique_ptr<NotchModelAccess> m_notchAccess;
    std::unique_ptr<NotchSounds> m_sounds;
    std::unique_ptr<EventServices> m_events;
    // Outlives the modules, which leave it as they stop.
    std::unique_ptr<HookInbox> m_inbox;
    std::unique_ptr<AlertHistoryService> m_alertHistory;
    // The context outlives the modules: they may reach it until they go.
    std::unique_ptr<ModuleContext> m_context;
    std::unique_ptr<ModuleRegistry> m_registry;
    std::unique_ptr<ModuleContributions> m_contributions;
    std::unique_ptr<QuietMode> m_quiet;
    std::unique_ptr<CommandFinishedAlerts> m_commandAlerts;
    std::unique_ptr<PhoneCleanUp> m_phoneCleanUp;
    std::vector<ProjectSource> m_projectSources;
    PanelHooks m_panelHooks;
    bool m_paused = false;
};

} // namespace quendle
