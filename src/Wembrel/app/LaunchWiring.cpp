#include "Wembrel/app/LaunchWiring.h"

#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/MenuBarController.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/platform/PlatformServices.h"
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
#include "WembrelCore/keepawake/StepAwaySilencer.h"
#include "WembrelCore/panel/SurfaceSection.h"
#include "WembrelCore/reports/FeedbackModel.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QApplication>
#include <QLoggingCategory>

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

    // Step away: put back the sound an earlier away period muted.
    StepAwaySilencer *silencer = m_silencer.get();
    const auto quietOff = [&env] { env.settings().setValue(Keys::quietMode, false); };
    services.restoreAwaySilenced = [&env, silencer, quietOff] {
        silencer->restore(env.settings().value(Keys::quietMode), quietOff, false);
    };
    services.restoreAwayForQuit = [&env, silencer, quietOff] {
        silencer->restore(env.settings().value(Keys::quietMode), quietOff, true);
    };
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
        qCInfo(lcLaunchWiring, "tray: the desktop shows no tray items; quit with SIGTERM or from the settings window");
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
    m_windows = std::make_unique<NotchWindows>(m_env.notch(), platform.screens(), platform.windowSystem());
}

void LaunchWiring::tearDown()
{
    if (m_windows)
        m_windows->tearDownAll();
    m_windows.reset();
}

} // namespace quendle
