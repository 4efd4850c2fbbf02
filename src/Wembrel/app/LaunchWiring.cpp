#include "Wembrel/app/LaunchWiring.h"

#include "Wembrel/agents/AgentAskCenter.h"
#include "Wembrel/agents/AgentAskView.h"
#include "Wembrel/agents/TerminalWindowOpener.h"
#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/alerts/AlertListView.h"
#include "Wembrel/alerts/DesktopAlertCenterHost.h"
#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/MenuBarController.h"
#include "Wembrel/ears/EarsPlatform.h"
#include "Wembrel/keepawake/AwakeRadarPage.h"
#include "Wembrel/keepawake/ClosedLidHelperPage.h"
#include "Wembrel/ai/AIModule.h"
#include "Wembrel/ai/AIPanel.h"
#include "Wembrel/ai/SessionDetailView.h"
#include "WembrelCore/agents/AISessionDetail.h"
#include "Wembrel/keepawake/ClosedLidHelperPage.h"
#include "Wembrel/keepawake/ClosedLidSafetyCard.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/keepawake/KeepAwakePanel.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/DockEditorView.h"
#include "Wembrel/panel/AdaptiveSections.h"
#include "Wembrel/panel/DockView.h"
#include "Wembrel/panel/PanelView.h"
#include "Wembrel/platform/PlatformServices.h"
#include "Wembrel/platform/linux/X11TerminalWindowRaiser.h"
#include "WembrelCore/process/CommandRunner.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "Wembrel/stepaway/AwayController.h"
#include "Wembrel/stepaway/AwayReturnCard.h"
#include "Wembrel/stepaway/StepAwaySheet.h"
#include "Wembrel/keepawake/KeepAwakeSettingsView.h"
#include "Wembrel/keepawake/KeepAwakeRulesEditor.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/stepaway/AwayPhone.h"
#include "Wembrel/stepaway/KeepAwakeForAway.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"
#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/Notifier.h"
#include "WembrelCore/hotkeys/HotkeyKeys.h"
#include "WembrelCore/keepawake/StepAwayKeys.h"
#include "WembrelCore/phone/PhoneKeys.h"
#include "WembrelCore/phone/ReminderChannel.h"
#include "WembrelCore/timers/ClockFormat.h"
#include "WembrelCore/keepawake/StepAwaySystem.h"
#include "Wembrel/updates/AppUpdater.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindowSystem.h"
#include "Wembrel/window/NotchWindows.h"
#include "DesignSystem/controls/AlertCardModel.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "WembrelCore/app/MemoryWatch.h"
#include "WembrelCore/app/MenuBarModel.h"
#include "Wembrel/events/QuietMode.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/keepawake/StepAwaySilencer.h"
#include "WembrelCore/panel/SurfaceSection.h"
#include "WembrelCore/reports/FeedbackModel.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/settings/SettingsSubpage.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPointer>

namespace quendle {

namespace {

Q_LOGGING_CATEGORY(lcLaunchWiring, "com.quendle.app.notch")

MemoryWatch::Snapshot memorySnapshotOf(NotchModel &notch)
{
    MemoryWatch::Snapshot snapshot;
    snapshot.presentation = enumName(notch.presentation());
    snapshot.detail = notch.detail();
    for (const Activity &activity : notch.arbiter().activities())
        snapshot.ears.append(activity.kind);
    snapshot.ears.sort();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            snapshot.windows.append(QString::fromLatin1(window->metaObject()->className()));
    }
    return snapshot;
}

} // namespace

LaunchWiring::LaunchWiring(AppEnvironment &env, UserDefaults &defaults, QStringList arguments)
    : m_env(env), m_defaults(defaults), m_arguments(std::move(arguments))
{
    // Updates: this system has no update framework, so the updater reports itself unavailable.
    m_updater = std::make_unique<AppUpdater>(m_defaults, UpdaterHost{});
    // Crash reports: offered only where the build has a report endpoint (this one has none).
    m_feedback = std::make_unique<FeedbackModel>(nullptr);
    // Step away: reads what an earlier away period muted (also after a crash).
    m_silencer = std::make_unique<StepAwaySilencer>(m_defaults, m_env.platform().outputMuter());
    PlatformServices &platform = m_env.platform();
    m_awayPhone = std::make_unique<AwayPhone>(m_env.settings(), platform.reminders(), m_defaults, platform.secrets(),
                                              platform.http(), AppBundle::isRelease());
    m_awayScheduler = std::make_unique<QtNotchScheduler>();
    AppEnvironment *app = &m_env;
    AwayPhone *phone = m_awayPhone.get();
    AwayController::Hooks hooks;
    hooks.appendHistory = [app](const QString &kind, const QString &moduleID, const QString &title,
                                 const QString &text, const QDateTime &date) {
        app->events().appendHistory(kind, moduleID, title, text, date);
    };
    hooks.phoneConfigured = [phone] { return phone->configured(); };
    hooks.sendToPhone = [app, phone](const QString &title, const QString &body, bool direct,
                                      std::function<void(std::optional<QString>)> done) {
        phone->send(title, body, direct, app->platform().stepAway().screenLocked().value_or(false), std::move(done));
    };
    hooks.completePhoneReminders = [phone](const QDateTime &since) { phone->completeSent(since); };
    hooks.notify = [app](const QString &title, const QString &body, bool sound) {
        app->platform().notifier().post(title, body, sound);
    };
    hooks.beep = [] { QApplication::beep(); };
    hooks.paused = [app] { return app->paused(); };
    hooks.openTerminal = [app] { app->platform().opener().openTerminal(); };
    hooks.hotkeyText = [app] { return std::optional<QString>(app->settings().value(Keys::awayHotkey).display()); };
    hooks.uses24Hour = ClockFormat::systemUses24Hour();
    m_away = std::make_unique<AwayController>(m_env.settings(), platform.stepAway(), *m_silencer, *m_awayScheduler,
                                              std::move(hooks));
    m_env.setAwayController(m_away.get());
    linkKeepAwake();
    linkCodingAgents();
}

void LaunchWiring::linkKeepAwake()
{
    // Step away holds the machine awake through the keep-awake module, which
    // links itself whenever it starts; alerts it remembers live in the history.
    auto *keepAwake = m_env.registry().moduleAs<KeepAwakeModule>();
    if (!keepAwake)
        return;
    m_awayKeepAwake = std::make_unique<KeepAwakeForAway>(*keepAwake);
    AwayController *away = m_away.get();
    AwayKeepAwake *link = m_awayKeepAwake.get();
    keepAwake->configureStepAway = [away, link](KeepAwakeModule &, ModuleContext &context) {
        away->configure(&context, link);
    };
    keepAwake->requestStepAway = [away] { away->request(); };
    keepAwake->lastAlertDate = [](const QString &kind) -> std::optional<QDateTime> {
        std::optional<QDateTime> newest;
        for (const AlertRecord &record : AlertCenter::shared().history().records) {
            if (record.kind == kind && (!newest || record.date > *newest))
                newest = record.date;
        }
        return newest;
    };
    EventServices *events = &m_env.events();
    keepAwake->recordAlert = [events](const QString &kind, const QString &moduleID, const QString &title,
                                      const QString &text, const QDateTime &date) {
        events->appendHistory(kind, moduleID, title, text, date);
    };
    // The helper page shows the closed-lid limits below its status.
    NotchModel *notch = &m_env.notch();
    ClosedLidHelperPage::setSafetyCard([keepAwake, notch](SettingsStore &settings, QWidget *parent) -> QWidget * {
        return new ClosedLidSafetyCard(settings, keepAwake, notch, parent);
    });
}

void LaunchWiring::linkCodingAgents()
{
    // Step away's tally hears of sessions that wait or finish, and a request
    // already on a card is not announced twice.
    auto *ai = m_env.registry().moduleAs<AIModule>();
    if (!ai)
        return;
    AwayController *away = m_away.get();
    ai->awayNeedsYou = [away](const QString &session, const QString &agent, const QString &project,
                              const QDateTime &) { away->noteNeedsYou(session, agent, project, std::nullopt); };
    ai->awayAgentFinished = [away](const QString &session, const QString &agent, const QString &project) {
        away->noteFinished(session, agent, project);
    };
    ai->askPending = [](const std::optional<QString> &session, const QString &project) {
        return AgentAskCenter::shared().hasPending(session, project);
    };
    // The module's pages in the notch, and its answers to Step away and keep-awake.
    NotchModel &notch = m_env.notch();
    ai->pages.openDetail = [&notch](const QString &route, const std::optional<QString> &source) {
        notch.openDetail(route, source);
    };
    ai->pages.closeDetail = [&notch] { notch.closeDetail(); };
    ai->pages.detail = [&notch] { return notch.detail(); };
    ai->pages.contentChanged = [&notch] { notch.adaptiveContentChanged(); };
    QPointer<AIModule> weakAI(ai);
    away->runningAgents = [weakAI] { return weakAI ? weakAI->runningAgentKeys() : QSet<QString>(); };
    if (auto *keepAwake = m_env.registry().moduleAs<KeepAwakeModule>())
        keepAwake->agentTurnActive = [weakAI](const Workload &workload) -> std::optional<bool> {
            return weakAI ? weakAI->agentTurnActive(workload) : std::nullopt;
        };
}

LaunchWiring::~LaunchWiring()
{
    tearDown();
}

LaunchServices LaunchWiring::services()
{
    AppEnvironment &env = m_env;
    LaunchServices services;
    services.startMemoryWatch = [&env] { MemoryWatch::start([&env] { return memorySnapshotOf(env.notch()); }); };
    services.createTray = [this] { return createTray(); };
    services.startUpdater = [this] {
        AppUpdater::Setup setup = AppUpdater::systemSetup();
        setup.makeFramework = m_env.platform().updateFramework();
        m_updater->start(setup);
    };
    services.checkForCrash = [this] { checkForCrash(); };

    // Step away: put back what an earlier away period silenced, and at quit what this one did.
    AwayController *away = m_away.get();
    services.restoreAwaySilenced = [away] { away->restoreAtLaunch(); };
    services.restoreAwayForQuit = [away] { away->restoreForQuit(); };
    services.exitLoop = [] { QCoreApplication::quit(); };
    services.applyQuiet = [&env] { env.quiet().apply(); };

    services.rebuildNotchWindows = [this] { rebuildNotchWindows(); };
    services.setPaused = [this](bool paused) {
        if (m_windows)
            m_windows->setPaused(paused);
    };
    services.refreshLayout = [&env] { env.notch().refreshLayout(); };
    services.openModule = [&env](const QString &moduleID) { env.notch().openModule(moduleID); };
    services.openStash = [&env](const StashRoute &route) {
        const QStringList ids = moduleIDs(route.section);
        env.notch().openModule(ids.isEmpty() ? QStringLiteral("clipboard") : ids.constFirst());
    };
    return services;
}

std::unique_ptr<QObject> LaunchWiring::createTray()
{
    AppEnvironment &env = m_env;
    MenuBarModel model;
    model.openControlCenter = [this] { m_delegate->reopen(); };
    model.openSetup = [] {};
    model.togglePause = [this](bool paused) { m_delegate->setPaused(paused); };
    model.quiet = [&env] { return env.settings().value(Keys::quietMode); };
    model.toggleQuiet = [&env] { env.quiet().toggle(); };
    model.quit = [this] { m_delegate->terminate(); };
    auto tray = std::make_unique<MenuBarController>(std::move(model));
    if (!tray->item()) {
        qCInfo(lcLaunchWiring, "tray: the desktop shows no tray items; quit Quendle with SIGTERM, SIGINT or SIGHUP");
        FeatureHealth::shared().set(FeatureIssue(
            QStringLiteral("menuBar"), QStringLiteral("Tray item"), QStringLiteral("Tray item"),
            FeatureUnavailable{FeatureReason::notOnThisMac},
            QStringLiteral("This desktop has no system tray, so Quendle has no tray item here."), std::nullopt,
            QDateTime::currentDateTimeUtc()));
    }
    return tray;
}

void LaunchWiring::checkForCrash()
{
    if (AppBundle::isHarness(m_arguments))
        return;
    AppEnvironment &env = m_env;
    FeedbackModel &feedback = *m_feedback;
    const QString folder = AppBundle::dataFolder(m_arguments) + QStringLiteral("/DiagnosticReports");
    feedback.checkForCrash(env.settings(), folder, QCoreApplication::applicationName(), 0.0,
                           [&env, &feedback](const CrashReport &crash) {
                               feedback.prepare(crash);
                               if (env.paused())
                                   return;
                               const AlertCardModel card(
                                   QStringLiteral("report.crash"), AlertCardPlan{ QStringLiteral("exclamationmark.triangle.fill"),
                                   std::nullopt, std::nullopt, QStringLiteral("#FF9F0A"), QStringLiteral("Quendle"),
                                   std::nullopt, QStringLiteral("Quendle quit unexpectedly."), {}},
                                   AlertCardModel::Action{QStringLiteral("Review report"),
                                                          QStringLiteral("doc.text.magnifyingglass")},
                                   {}, 1, env.settings().value(Keys::alertDuration), 0, std::nullopt);
                               if (NotchAccess *notch = env.context().notch())
                                   notch->showAlert(card, {}, {});
                           });
}

void LaunchWiring::rebuildNotchWindows()
{
    // Built at launch, rebuilt by themselves when screens change.
    if (m_windows) {
        m_windows->rebuild();
        return;
    }
    PlatformServices &platform = m_env.platform();
    // Glass needs a compositor to blend the window with what lies below.
    DSEnvironment::setSystemDefault(DSEnvironment::glassAvailable, platform.windowSystem().compositing());
    // The open panel: its screens, and the Home chips' update pill.
    AppEnvironment &env = m_env;
    PanelHooks &hooks = env.panelHooks();
    AppUpdater *updater = m_updater.get();
    if (!hooks.updateVersion)
        hooks.updateVersion = [updater] { return updater->cue().version; };
    if (!hooks.checkForUpdates)
        hooks.checkForUpdates = [updater] { updater->checkForUpdates(); };
    wirePanelParts();
    FeedbackModel *feedback = m_feedback.get();
    if (!hooks.sendReport)
        hooks.sendReport = [&env, feedback](const FeatureIssue &issue) {
            feedback->prepare(issue);
            env.showSettings(SettingsPage::about, SettingsSubpage::feedback().sectionTitle());
        };
    NotchRootView::Parts parts;
    parts.panel = [&env] { return new PanelView(PanelContext{env.notch(), env.registry(), env.panelHooks()}); };
    if (hooks.dock)
        parts.dock = [&env] { return env.panelHooks().dock(env.notch()); };
    m_windows = std::make_unique<NotchWindows>(m_env.notch(), platform.screens(), platform.windowSystem(), parts);
    m_ears = std::make_unique<EarsPlatform>(m_env.notch(), m_env.settings(), FeatureHealth::shared(),
                                            platform.windowStack(), m_env.menuBar());
    QObject::connect(m_windows.get(), &NotchWindows::windowsChanged, m_ears.get(), [this] { notchWindowsBuilt(); });
    notchWindowsBuilt();
}

void LaunchWiring::wirePanelParts()
{
    // The inbox: the alert history's page and counts, its actions on the desktop.
    AppEnvironment &env = m_env;
    PanelHooks &hooks = env.panelHooks();
    AppUpdater *updater = m_updater.get();
    m_alertHost = std::make_unique<DesktopAlertCenterHost>(env.context().notch(), env.platform().opener());
    AlertCenter::shared().setHost(m_alertHost.get());
    if (!hooks.unreadAlerts)
        hooks.unreadAlerts = [] { return AlertCenter::shared().history().unread(); };
    if (!hooks.pages.contains(DetailRoutes::Page::inbox))
        hooks.pages.insert(DetailRoutes::Page::inbox, [](const PanelHooks::PageInputs &in) -> QWidget * {
            return new AlertListView(AlertCenter::shared(), *in.settings, [] { return NotchClock::now(); });
        });
    if (!hooks.pages.contains(DetailRoutes::Page::dockEditor))
        hooks.pages.insert(DetailRoutes::Page::dockEditor,
                           [](const PanelHooks::PageInputs &in) -> QWidget * { return new DockEditorView(*in.model); });
    linkApprovals();
    // The automatic rules of the running keep-awake module.
    if (!hooks.pages.contains(DetailRoutes::Page::keepAwakeRules))
        hooks.pages.insert(DetailRoutes::Page::keepAwakeRules, [](const PanelHooks::PageInputs &in) -> QWidget * {
            auto *module = in.registry ? in.registry->moduleAs<KeepAwakeModule>() : nullptr;
            if (!module)
                return nullptr;
            return new KeepAwakeRulesView(KeepAwakeRulesView::moduleSource(*module), *in.model);
        });
    // The account of the last away period, from the one away controller.
    if (!hooks.pages.contains(DetailRoutes::Page::awayReturn))
        hooks.pages.insert(DetailRoutes::Page::awayReturn, [this, &hooks](const PanelHooks::PageInputs &in) -> QWidget * {
            return new AwayReturnCard(m_away.get(), *in.model, hooks.scheduler ? *hooks.scheduler : *m_awayScheduler);
        });
    if (!hooks.dock)
        hooks.dock = [&env, updater](NotchModel &model) -> QWidget * {
            DockServices services;
            services.unread = [] { return AlertCenter::shared().history().unread(); };
            services.updateVersion = [updater] { return updater->cue().version; };
            services.openSettings = [&env] { env.showSettings(std::nullopt, std::nullopt); };
            services.showUpdateSettings = [&env] { env.showSettings(SettingsPage::about, QStringLiteral("Updates")); };
            return new DockView(model, std::move(services));
        };
    wireKeepAwakeViews();
}

void LaunchWiring::wireKeepAwakeViews()
{
    // The keep-awake panel, its detail pages and the Home chip's question.
    AppEnvironment &env = m_env;
    PanelHooks &hooks = env.panelHooks();
    AwayController *away = m_away.get();
    KeepAwakePanel::Host host;
    host.model = &env.notch();
    host.settings = &env.settings();
    host.stepAwayAvailable = [away] {
        return away && !away->isAway() && away->method().kind != LockMethod::Kind::unavailable;
    };
    host.openStepAway = [away] {
        if (away)
            away->openKeepAwakeDetail(StepAway::sheetDetailID);
    };
    host.runningApps = [] { return KeepAwakePanel::systemRunningApps(); };
    KeepAwakePanel::setShared(std::move(host));
    const auto keepAwakeOf = [](NotchModule *module) { return dynamic_cast<KeepAwakeModule *>(module); };
    if (!hooks.classTests.contains(ModuleClass::keepAwake))
        hooks.classTests.insert(ModuleClass::keepAwake, [keepAwakeOf](NotchModule *m) { return keepAwakeOf(m) != nullptr; });
    if (!hooks.keepAwakeHeld)
        hooks.keepAwakeHeld = [keepAwakeOf](NotchModule *m) {
            const KeepAwakeModule *module = keepAwakeOf(m);
            return module && (module->session() || module->ruleHolding() || module->stay());
        };
    // The panel sizes itself to the keep-awake views' own heights.
    NotchModel &model = env.notch();
    ModuleRegistry &registry = env.registry();
    const auto running = [&registry, keepAwakeOf] { return keepAwakeOf(registry.module(KeepAwakeModule::moduleID)); };
    model.adaptiveSections.insert(SurfaceSection::keepAwake, [&model, running](double) -> std::optional<double> {
        const KeepAwakeModule *module = running();
        if (!module)
            return std::nullopt;
        return KeepAwakePanel::layoutFor(*module, KeepAwakePanel::budgetOf(&model)).height;
    });
    model.adaptiveDetails.insert(QStringLiteral("keepAwake.radar"), [&model, running](double) -> std::optional<double> {
        const KeepAwakeModule *module = running();
        if (!module)
            return std::nullopt;
        return AwakeRadarPage::layoutFor(*module, &model).height;
    });
    model.adaptiveDetails.insert(QStringLiteral("keepAwake.helper"), [running](double) -> std::optional<double> {
        const KeepAwakeModule *module = running();
        if (!module)
            return std::nullopt;
        return KeepAwakeMetrics::helperDetail(module->helper() != HelperState::ready);
    });
    if (!hooks.pages.contains(DetailRoutes::Page::keepAwakeRadar))
        hooks.pages.insert(DetailRoutes::Page::keepAwakeRadar, [keepAwakeOf](const PanelHooks::PageInputs &in) -> QWidget * {
            KeepAwakeModule *module = keepAwakeOf(in.registry->module(KeepAwakeModule::moduleID));
            return module ? new AwakeRadarPage(*module, in.model) : nullptr;
        });
    if (!hooks.pages.contains(DetailRoutes::Page::keepAwakeHelper))
        hooks.pages.insert(DetailRoutes::Page::keepAwakeHelper, [keepAwakeOf](const PanelHooks::PageInputs &in) -> QWidget * {
            KeepAwakeModule *module = keepAwakeOf(in.registry->module(KeepAwakeModule::moduleID));
            return module ? new ClosedLidHelperPage(*module, in.settings, in.model) : nullptr;
        });
    wireStepAwayViews(keepAwakeOf);
}

void LaunchWiring::wireStepAwayViews(const std::function<KeepAwakeModule *(NotchModule *)> &keepAwakeOf)
{
    // The Step away sheet: it starts Step away through the one controller and
    // sends its test alert the way away alerts go; the keep-awake settings page
    // opens its panel pages like every settings button.
    AppEnvironment &env = m_env;
    PanelHooks &hooks = env.panelHooks();
    AwayController *away = m_away.get();
    AwayPhone *phone = m_awayPhone.get();
    StepAwaySheetView::Host sheet;
    sheet.stepAway = [away](bool silence) {
        if (away)
            away->begin(silence, false);
    };
    sheet.sendTest = [&env, phone](const QString &title, const QString &body,
                                   std::function<void(std::optional<QString>)> done) {
        phone->send(title, body, true, env.platform().stepAway().screenLocked().value_or(false), std::move(done));
    };
    StepAwaySheetView::setShared(std::move(sheet));
    ReminderStore *reminders = env.platform().reminders();
    UserDefaults *defaults = &m_defaults;
    StepAwayPhoneStatus::Checks checks;
    // Reads only the build kind and whether a store exists: safe off the main thread.
    checks.status = [reminders, defaults] {
        return ReminderChannel(reminders, *defaults, AppBundle::isRelease()).status();
    };
    StepAwayPhoneStatus::shared().setChecks(std::move(checks));
    NotchModel &model = env.notch();
    model.adaptiveDetails.insert(StepAway::sheetDetailID, [&env](double) -> std::optional<double> {
        SettingsStore &settings = env.settings();
        return StepAwayMetrics::sheet(
            StepAway::asksAboutPhone(settings.value(Keys::awayPhoneAsked), settings.value(Keys::phoneViaReminders)));
    });
    if (!hooks.pages.contains(DetailRoutes::Page::stepAway))
        hooks.pages.insert(DetailRoutes::Page::stepAway, [keepAwakeOf](const PanelHooks::PageInputs &in) -> QWidget * {
            KeepAwakeModule *module = keepAwakeOf(in.registry->module(KeepAwakeModule::moduleID));
            if (!module || !in.settings)
                return nullptr;
            return new StepAwaySheetView(module, *in.settings, in.model, StepAwayPhoneStatus::shared(),
                                         StepAwaySheetView::shared());
        });
    KeepAwakeSettingsView::Host page;
    page.settings = &env.settings();
    page.away = away;
    page.openDetail = [&env](const QString &routeID) {
        const QString moduleID = KeepAwakeModule::moduleID;
        switch (KeepAwakeSettingsPlan::openDetail(env.paused(), env.settings().moduleEnabled(moduleID))) {
        case KeepAwakeSettingsPlan::OpenDetail::beep:
            QApplication::beep();
            return;
        case KeepAwakeSettingsPlan::OpenDetail::moduleOnly:
            env.notch().openModule(moduleID);
            env.notch().openPinnedEditor(std::nullopt, moduleID);
            return;
        case KeepAwakeSettingsPlan::OpenDetail::moduleAndDetail:
            env.notch().openModule(moduleID);
            env.notch().openPinnedEditor(routeID, moduleID);
            return;
        }
    };
    KeepAwakeSettingsView::setShared(std::move(page));
}

void LaunchWiring::linkApprovals()
{
    // Agents' permission requests: the card on the "ai.ask" page, opened when one
    // arrives; the terminal behind a request brought forward on request.
    AppEnvironment &env = m_env;
    PanelHooks &hooks = env.panelHooks();
    std::shared_ptr<TerminalWindowRaiser> raiser = X11TerminalWindowRaiser::connect();
    if (!raiser)
        FeatureHealth::shared().set(FeatureIssue(
            QStringLiteral("terminalRaise"), QStringLiteral("Bring the agent's terminal forward"),
            QStringLiteral("AI agents"), FeatureUnavailable{FeatureReason::notOnThisMac},
            QStringLiteral("Without an X11 desktop Quendle cannot bring another program's window forward."),
            std::nullopt, QDateTime::currentDateTimeUtc()));
    CommandRunner &commands = env.platform().commands();
    DesktopOpener &opener = env.platform().opener();
    m_terminalOpener = std::make_unique<TerminalWindowOpener>(
        raiser,
        [&commands](const QString &executable, const QStringList &arguments, double timeout) {
            return commands.run(executable, arguments, timeout);
        },
        [&opener](const std::optional<QString> &) { opener.openTerminal(); });
    TerminalWindowOpener *terminals = m_terminalOpener.get();
    if (!hooks.pages.contains(DetailRoutes::Page::aiAsk))
        hooks.pages.insert(DetailRoutes::Page::aiAsk, [terminals](const PanelHooks::PageInputs &in) -> QWidget * {
            auto *view = new AgentAskView(AgentAskCenter::shared());
            NotchModel *model = in.model;
            view->onHeightChanged = [model](double) { model->adaptiveContentChanged(); };
            view->onOpenTerminal = [terminals](const AgentAskRequest &request) {
                terminals->focusSessionTerminal(request.app, request.tty);
            };
            return view;
        });
    AgentAskCenter &center = AgentAskCenter::shared();
    center.openPage = [&env] {
        NotchModel &notch = env.notch();
        if (notch.presentation() != NotchPresentation::expanded)
            notch.openModule(QStringLiteral("home"));
        notch.openDetail(QStringLiteral("ai.ask"));
    };
    if (auto *ai = env.registry().moduleAs<AIModule>()) {
        // The AI module raises the requests' cards and switches the centre with its settings.
        ai->focusTerminal = [terminals](const std::optional<QString> &app, const std::optional<QString> &tty) {
            terminals->focusSessionTerminal(app, tty);
        };
        wireAIViews();
        return;
    }
    if (!center.onAdd)
        center.onAdd = [&center](const AgentAskCenter::Pending &entry) { center.review(entry.id); };
    if (!center.onResolve)
        center.onResolve = [&env, &center](const AgentAskCenter::Pending &, const AgentAskCenter::Outcome &) {
            NotchModel &notch = env.notch();
            if (center.pending().isEmpty() && notch.detail() == QStringLiteral("ai.ask"))
                notch.closeDetail();
        };
    if (!center.listening())
        center.start();
    wireAIViews();
}

void LaunchWiring::wireAIViews()
{
    // The AI panel and the session detail page: their rows reach the terminals
    // and the approval card; both size themselves from the module's state.
    auto *ai = m_env.registry().moduleAs<AIModule>();
    if (!ai)
        return;
    NotchModel *notch = &m_env.notch();
    AgentAskCenter &center = AgentAskCenter::shared();
    TerminalWindowOpener *terminals = m_terminalOpener.get();
    AIPanel::Host host;
    host.model = notch;
    host.settings = &m_env.settings();
    host.rowActions.focusTerminal = [terminals](const std::optional<QString> &app, const std::optional<QString> &tty,
                                                const QString &) {
        if (terminals)
            terminals->focusSessionTerminal(app, tty);
    };
    host.rowActions.showAsk = [&center](const QString &id) { center.review(id); };
    AIPanel::setShared(host);

    // The session detail route ("ai.session") needs the AI module by class.
    PanelHooks &hooks = m_env.panelHooks();
    if (!hooks.classTests.contains(ModuleClass::ai))
        hooks.classTests.insert(ModuleClass::ai, [](NotchModule *m) { return dynamic_cast<AIModule *>(m) != nullptr; });
    ModuleRegistry &registry = m_env.registry();
    const auto module = [&registry] { return dynamic_cast<AIModule *>(registry.module(AIModule::moduleID)); };
    if (!hooks.pages.contains(DetailRoutes::Page::aiSession))
        hooks.pages.insert(DetailRoutes::Page::aiSession, [module](const PanelHooks::PageInputs &in) -> QWidget * {
            AIModule *ai = module();
            if (!ai)
                return nullptr;
            AIPanel::Host page = AIPanel::shared();
            page.model = in.model;
            return makeAISessionDetailPage(*ai, page);
        });
    if (!hooks.titles.aiSession)
        hooks.titles.aiSession = [module] {
            const AIModule *ai = module();
            return ai ? aiSessionDetailTitle(*ai) : AISessionDetail::title(std::nullopt, {});
        };
    notch->adaptiveDetails.insert(QStringLiteral("ai.session"), [module](double) -> std::optional<double> {
        const AIModule *ai = module();
        return ai ? aiSessionDetailHeight(*ai) : AISessionDetail::height(std::nullopt, std::nullopt);
    });
    SettingsStore &settings = m_env.settings();
    notch->adaptiveSections.insert(SurfaceSection::ai, [module, &registry, &settings](double budget) -> std::optional<double> {
        AIModule *ai = module();
        if (!ai || !RuntimeAdaptive::isLive(AIModule::moduleID, FeatureHealth::shared(), settings, registry))
            return std::nullopt;
        return AIPanel::layoutFor(*ai, AIPanel::shared(), budget).height;
    });
}

void LaunchWiring::notchWindowsBuilt()
{
    // Movie mode and the menu-bar fit follow the first window's screen.
    EarsPlatform::NotchScreenPlace place;
    const QList<NotchWindowController *> controllers = m_windows->controllers();
    if (!controllers.isEmpty()) {
        const NotchWindowController &first = *controllers.constFirst();
        const NotchScreenFacts &facts = first.screen();
        place.movie = MovieWatch::Screen{QRectF(facts.geometry), facts.safeAreaTop};
        const NotchMetrics &metrics = first.metrics();
        if (metrics.hasNotch) {
            place.frame = facts.toNotchScreen(m_env.platform().screens().primaryHeight()).frame;
            const QSizeF size = metrics.notchSize;
            place.notch = QRectF(metrics.centerX - size.width() / 2, metrics.screenTop - size.height(), size.width(),
                                 size.height());
        }
    }
    m_ears->start(place);
}

void LaunchWiring::tearDown()
{
    AgentAskCenter::shared().stop();
    if (m_away)
        m_away->configure(nullptr, nullptr);
    if (auto *keepAwake = m_env.registry().moduleAs<KeepAwakeModule>()) {
        keepAwake->configureStepAway = {};
        keepAwake->requestStepAway = {};
    }
    if (auto *ai = m_env.registry().moduleAs<AIModule>()) {
        ai->awayNeedsYou = {};
        ai->awayAgentFinished = {};
        ai->pages = {};
        ai->focusTerminal = {};
    }
    AgentAskCenter::shared().openPage = {};
    ClosedLidHelperPage::setSafetyCard({});
    if (m_windows)
        m_windows->tearDownAll();
    m_ears.reset();
    m_windows.reset();
    AlertCenter::shared().setHost(nullptr);
    m_alertHost.reset();
}

} // namespace quendle
