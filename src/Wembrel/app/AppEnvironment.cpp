#include "Wembrel/app/AppEnvironment.h"

#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/PhoneCleanUp.h"

#include "DesignSystem/controls/AlertCardModel.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/alerts/AlertHistoryService.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/app/NotchModelAccess.h"
#include "Wembrel/app/Notifier.h"
#include "Wembrel/ears/MenuBarScanner.h"
#include "Wembrel/events/HookInbox.h"
#include "Wembrel/events/NotchSounds.h"
#include "Wembrel/events/QuietMode.h"
#include "Wembrel/events/ResumeSignal.h"
#include "Wembrel/events/SoundOutput.h"
#include "Wembrel/modules/PlaceholderModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/projects/CommandFinishedAlerts.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/hovercards/HoverCardKeys.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/phone/ReminderChannel.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>

namespace quendle {

namespace {

// The app's own neighbours of event delivery: the platform's notifications,
// the notch sounds, movie mode and the alert history.
class AppEventServices : public EventServices {
public:
    AppEventServices(Notifier &notifier, SettingsStore &settings, NotchModel &notch)
        : m_notifier(notifier), m_settings(settings), m_notch(notch)
    {
    }
    void notify(const QString &title, const QString &body, bool sound) override { m_notifier.post(title, body, sound); }
    void playSound(const QString &kind, bool byPet) override
    {
        if (sounds)
            sounds->playEvent(kind, byPet, m_settings);
    }

    // Movie mode holds back what is not time-sensitive.
    bool movieActive() override { return m_notch.movie(); }
    void appendHistory(const QString &kind, const QString &moduleID, const QString &title, const QString &text,
                       const QDateTime &date) override
    {
        AlertCenter::shared().append(AlertRecord::make(kind, moduleID, title, text, date));
    }

    NotchSounds *sounds = nullptr;

private:
    Notifier &m_notifier;
    SettingsStore &m_settings;
    NotchModel &m_notch;
};

// The alert history as features use it.
class AlertCenterHistory : public AlertHistoryService {
public:
    std::optional<QDateTime> lastDate(const QString &kind) const override
    {
        std::optional<QDateTime> newest;
        for (const AlertRecord &record : AlertCenter::shared().history().records) {
            if (record.kind == kind && (!newest || record.date > *newest))
                newest = record.date;
        }
        return newest;
    }
    void record(const QString &kind, const QString &moduleID, const QString &title, const QString &text,
        const QDateTime &date) override
    {
        AlertCenter::shared().append(AlertRecord::make(kind, moduleID, title, text, date));
    }
};

double appEnvironmentMediaSeconds()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return double(clock.nsecsElapsed()) / 1e9;
}

} // namespace

AppEnvironment::AppEnvironment(UserDefaults &defaults, std::unique_ptr<PlatformServices> platform,
                               const std::map<QString, ModuleFactory> &factories)
    : m_platform(std::move(platform)), m_settings(std::make_unique<SettingsStore>(defaults))
{
    m_settings->removeRetired();
    m_menuBar = std::make_unique<MenuBarScanner>(&m_platform->menuBarReader());
    NotchModelServices notchServices;
    notchServices.menuBar = m_menuBar.get();
    m_notch = std::make_unique<NotchModel>(*m_settings, notchServices);
    m_notchAccess = std::make_unique<NotchModelAccess>(*m_notch);
    auto events = std::make_unique<AppEventServices>(m_platform->notifier(), *m_settings, *m_notch);
    EventServices *eventServices = events.get();
    m_sounds = std::make_unique<NotchSounds>(m_platform->sound(), appEnvironmentMediaSeconds,
                                             [eventServices] { return eventServices->movieActive(); });
    events->sounds = m_sounds.get();
    m_events = std::move(events);
    // A card or ear just showed: no hover card until the pointer leaves its anchor.
    m_events->center().onPresent = [] { HoverCardCenter::shared().toastShown(); };
    m_events->center().attach(m_notch.get(), m_settings.get(), nullptr);
    if (!m_platform->sound().available()) {
        FeatureHealth::shared().set(FeatureIssue(
            QStringLiteral("sounds"), QStringLiteral("Notch sounds"), QStringLiteral("Notifications › Sounds"),
            FeatureUnavailable{FeatureReason::notOnThisMac},
            QStringLiteral("No sound server answers, so Quendle plays no notch sounds here."), std::nullopt,
            QDateTime::currentDateTimeUtc()));
    }
    FeatureHealth::shared().setStore(m_settings.get());
    m_registry = std::make_unique<ModuleRegistry>(FeatureHealth::shared(), *m_settings);
    m_context = std::make_unique<ModuleContext>(*m_settings, *m_platform, m_notchAccess.get());
    m_context->setEventServices(m_events.get());
    m_inbox = std::make_unique<HookInbox>(HookInbox::Options {
        AppBundle::dataFolder(QCoreApplication::arguments()) + QStringLiteral("/inbox"), {}, {}, {} });
    m_context->setInbox(m_inbox.get());
    // Finished shell commands belong to projects, which has no module yet.
    m_commandAlerts = std::make_unique<CommandFinishedAlerts>(*m_context);
    m_alertHistory = std::make_unique<AlertCenterHistory>();
    m_context->services().publish<AlertHistoryService>(m_alertHistory.get());
    m_registry->setContext(m_context.get());
    m_registry->setModules(makeModules(factories));
    collectContributions();
    ModuleRegistry *registry = m_registry.get();
    ModuleContext *context = m_context.get();
    m_quiet = std::make_unique<QuietMode>(*m_settings, [context] { return context->notch(); },
                                          [] { return NotchClock::now(); });
    // A timed quiet period is measured on the wall clock: look again after sleep.
    m_platform->resume().subscribe([quiet = QPointer<QuietMode>(m_quiet.get())] {
        if (quiet)
            quiet->apply();
    });
    m_notch->isRunning = [registry](const QString &moduleID) { return registry->running().contains(moduleID); };

    // Read at every call, so a changed setting applies without a restart.
    SettingsStore *settings = m_settings.get();
    HoverCardCenter &hover = HoverCardCenter::shared();
    hover.isEnabled = [store = QPointer<SettingsStore>(settings)] { return store && store->value(Keys::hoverCards); };
    hover.delaySeconds = [store = QPointer<SettingsStore>(settings)] {
        return store ? double(store->value(Keys::hoverDelayMsCards)) / 1000.0 : 0.35;
    };

    UserDefaults *userDefaults = &defaults;
    ReminderStore *reminders = m_platform->reminders();
    m_phoneCleanUp = std::make_unique<PhoneCleanUp>(*m_settings, AppBundle::isRelease(), [settings, userDefaults, reminders] {
        // Without a reminder store (Linux) the channel is never ready and this removes nothing.
        ReminderChannel channel(reminders, *userDefaults, AppBundle::isRelease());
        if (channel.status() == ReminderChannel::Status::ready)
            channel.cleanUp(QDateTime::currentDateTime(), settings->value(Keys::phoneKeepHours));
    });
    m_phoneCleanUp->schedule();
    QObject::connect(m_settings.get(), &SettingsStore::changed, m_phoneCleanUp.get(),
                     [cleanUp = m_phoneCleanUp.get()] { cleanUp->schedule(); });
}

void AppEnvironment::collectContributions()
{
    ViewContext views;
    views.model = m_notch.get();
    views.settings = m_settings.get();
    views.context = m_context.get();
    views.registry = m_registry.get();
    views.paused = [this] { return m_paused; };
    views.showSettings = [this](std::optional<SettingsPage> page, std::optional<QString> section) {
        if (showSettings)
            showSettings(page, section);
    };
    m_contributions = std::make_unique<ModuleContributions>(std::move(views));
    for (const auto &module : m_registry->modules())
        module->contribute(*m_contributions);
    // The panel measures contributed pages and sections through the model.
    for (const DetailPage &page : m_contributions->pages()) {
        if (page.height)
            m_notch->adaptiveDetails.insert(page.route, page.height);
    }
    for (auto it = m_contributions->sectionHeights().cbegin(); it != m_contributions->sectionHeights().cend(); ++it)
        m_notch->adaptiveSections.insert(it.key(), it.value());
    m_panelHooks.contributions = m_contributions.get();
}

QStringList AppEnvironment::knownProjects() const
{
    QStringList paths;
    for (const ProjectSource &source : m_projectSources) {
        if (source)
            paths.append(source());
    }
    paths.removeAll(QString());
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

AppEnvironment::~AppEnvironment()
{
    HoverCardCenter &hover = HoverCardCenter::shared();
    hover.isEnabled = [] { return true; };
    hover.delaySeconds = [] { return 0.35; };
    m_notch->isRunning = [](const QString &) { return false; };
    if (FeatureHealth::shared().store() == m_settings.get())
        FeatureHealth::shared().setStore(nullptr);
}

std::vector<std::unique_ptr<NotchModule>> AppEnvironment::makeModules(const std::map<QString, ModuleFactory> &factories)
{
    std::vector<std::unique_ptr<NotchModule>> modules;
    for (const ModuleDescriptor &descriptor : ModuleCatalog::all()) {
        const auto found = factories.find(descriptor.id);
        std::unique_ptr<NotchModule> module = found != factories.end() && found->second ? found->second() : nullptr;
        if (!module)
            module = std::make_unique<PlaceholderModule>(descriptor);
        modules.push_back(std::move(module));
    }
    return modules;
}

void AppEnvironment::showSampleAlert()
{
    if (paused()) {
        QApplication::beep();
        return;
    }
    const AlertCardModel card(QStringLiteral("sample"),
        AlertCardPlan { QStringLiteral("checkmark.circle.fill"), Brand::claude, std::nullopt, QStringLiteral("#D97757"),
            QStringLiteral("Claude Code finished"), QStringLiteral("Quendle"),
            QStringLiteral("Right-click this card to change its size."), {} },
        AlertCardModel::Action { QStringLiteral("Done"), QStringLiteral("checkmark") }, {}, 1,
        m_settings->value(Keys::alertDuration), 0, std::nullopt);
    if (!EventDelivery::presentCard(card, {}, {}, *m_context))
        QApplication::beep();
}

} // namespace quendle
