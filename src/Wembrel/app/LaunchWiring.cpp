#include "Wembrel/app/LaunchWiring.h"

#include "DesignSystem/controls/AlertCardModel.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "Wembrel/agents/TerminalWindowOpener.h"
#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/alerts/AlertListView.h"
#include "Wembrel/alerts/DesktopAlertCenterHost.h"
#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/DesktopOpener.h"
#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/MenuBarController.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "Wembrel/ears/EarsPlatform.h"
#include "Wembrel/events/QuietMode.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/DockEditorView.h"
#include "Wembrel/panel/DockView.h"
#include "Wembrel/panel/PanelView.h"
#include "Wembrel/platform/PlatformServices.h"
#include "Wembrel/platform/linux/X11TerminalWindowRaiser.h"
#include "Wembrel/updates/AppUpdater.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindowSystem.h"
#include "Wembrel/window/NotchWindows.h"
#include "WembrelCore/app/MemoryWatch.h"
#include "WembrelCore/app/MenuBarModel.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/process/CommandRunner.h"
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
    publishTerminalOpener();
}

void LaunchWiring::publishTerminalOpener()
{
    // Features bring the terminal behind a session forward through this service.
    std::shared_ptr<TerminalWindowRaiser> raiser = X11TerminalWindowRaiser::connect();
    if (!raiser)
        FeatureHealth::shared().set(
            FeatureIssue(QStringLiteral("terminalRaise"), QStringLiteral("Bring the agent's terminal forward"),
                QStringLiteral("AI agents"), FeatureUnavailable { FeatureReason::notOnThisMac },
                QStringLiteral("Without an X11 desktop Quendle cannot bring another program's window forward."),
                std::nullopt, QDateTime::currentDateTimeUtc()));
    CommandRunner &commands = m_env.platform().commands();
    DesktopOpener &opener = m_env.platform().opener();
    m_terminalOpener = std::make_unique<TerminalWindowOpener>(
        raiser,
        [&commands](const QString &executable, const QStringList &arguments, double timeout) {
            return commands.run(executable, arguments, timeout);
        },
        [&opener](const std::optional<QString> &) { opener.openTerminal(); });
    m_env.context().services().publish<TerminalWindowOpener>(m_terminalOpener.get());
}

LaunchWiring::~LaunchWiring()
{
    tearDown();
    m_env.context().services().withdraw<TerminalWindowOpener>(m_terminalOpener.get());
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

    // The modules' launch work (Step away puts back what an earlier away
    // period silenced) and their work before quitting.
    const ModuleContributions *contributions = &env.contributions();
    services.restoreAwaySilenced = [contributions] { contributions->runLaunchWork(); };
    services.restoreAwayForQuit = [contributions] { contributions->runQuitWork(); };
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
    feedback.checkForCrash(
        env.settings(), folder, QCoreApplication::applicationName(), 0.0, [&env, &feedback](const CrashReport &crash) {
            feedback.prepare(crash);
            if (env.paused())
                return;
            const AlertCardModel card(QStringLiteral("report.crash"),
                AlertCardPlan { QStringLiteral("exclamationmark.triangle.fill"), std::nullopt, std::nullopt,
                    QStringLiteral("#FF9F0A"), QStringLiteral("Quendle"), std::nullopt,
                    QStringLiteral("Quendle quit unexpectedly."), {} },
                AlertCardModel::Action { QStringLiteral("Review report"), QStringLiteral("doc.text.magnifyingglass") },
                {}, 1, env.settings().value(Keys::alertDuration), 0, std::nullopt);
            EventDelivery::presentCard(card, {}, {}, env.context());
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
    // The shell's own pages; the features' pages come from their modules.
    ModuleContributions &contributions = env.contributions();
    if (!contributions.page(QStringLiteral("inbox"))) {
        DetailPage inbox;
        inbox.route = QStringLiteral("inbox");
        inbox.make = [](const DetailPageInputs &in) -> QWidget * {
            return new AlertListView(AlertCenter::shared(), *in.settings, [] { return NotchClock::now(); });
        };
        contributions.addDetailPage(std::move(inbox));
    }
    if (!contributions.page(QStringLiteral("dockEditor"))) {
        DetailPage editor;
        editor.route = QStringLiteral("dockEditor");
        editor.make = [](const DetailPageInputs &in) -> QWidget * { return new DockEditorView(*in.model); };
        contributions.addDetailPage(std::move(editor));
    }
    if (!contributions.page(QStringLiteral("cleaning")))
        contributions.addDetailPage(DetailPage { QStringLiteral("cleaning"), {}, {}, {}, {} });
    if (!hooks.dock)
        hooks.dock = [&env, updater](NotchModel &model) -> QWidget * {
            DockServices services;
            services.unread = [] { return AlertCenter::shared().history().unread(); };
            services.updateVersion = [updater] { return updater->cue().version; };
            services.openSettings = [&env] { env.showSettings(std::nullopt, std::nullopt); };
            services.showUpdateSettings = [&env] { env.showSettings(SettingsPage::about, QStringLiteral("Updates")); };
            return new DockView(model, std::move(services));
        };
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
    if (m_windows)
        m_windows->tearDownAll();
    m_ears.reset();
    m_windows.reset();
    AlertCenter::shared().setHost(nullptr);
    m_alertHost.reset();
}

} // namespace quendle
