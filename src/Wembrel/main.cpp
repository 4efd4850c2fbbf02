#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/AppDelegate.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/CommandLine.h"
#include "Wembrel/app/HarnessFolder.h"
#include "Wembrel/app/InstanceChannel.h"
#include "Wembrel/app/StatusReport.h"
#include "Wembrel/app/Termination.h"
#include "DesignSystem/controls/AlertCardModel.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "Wembrel/platform/linux/PactlOutputMuter.h"
#include "Wembrel/updates/AppUpdater.h"
#include "WembrelCore/reports/FeedbackModel.h"
#include "WembrelCore/app/MemoryWatch.h"
#include "Wembrel/app/MenuBarController.h"
#include "WembrelCore/app/MenuBarModel.h"
#include "Wembrel/app/ServiceSnapshots.h"
#include "WembrelCore/keepawake/StepAwaySilencer.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/integrations/KnownPaths.h"
#include "Wembrel/modules/ModuleSnapshots.h"
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/panel/SurfaceSection.h"
#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/LegacyMigration.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/PrivateFile.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/window/NotchScreens.h"
#include "Wembrel/window/NotchSnapshots.h"
#include "Wembrel/window/NotchWindowSystem.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTextStream>

#include <cstdio>

using namespace quendle;

namespace {

Q_LOGGING_CATEGORY(lcMigration, "com.quendle.app.migration")
Q_LOGGING_CATEGORY(lcShell, "com.quendle.app.notch")

QStringList argumentsOf(int argc, char **argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

int printStatus(int argc, char **argv)
{
    // No display, no settings store, no windows: only what reading needs.
    QCoreApplication app(argc, argv);
    const QByteArray document = StatusReport::statusDocument();
    std::fwrite(document.constData(), 1, size_t(document.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

int renderSnapshots(int argc, char **argv, const QString &folder)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    static MemoryUserDefaults snapshotDefaults;
    AppEnvironment::setDefaultsOverride(&snapshotDefaults);
    registerDesignSystemSnapshots();
    registerModuleSnapshots();
    registerNotchWindowSnapshots();
    registerServiceSnapshots();
    const int written = SnapshotCatalogue::writeAll(folder);
    QTextStream(stderr) << "snapshots: " << written << " written into " << folder << '\n';
    return 0;
}

QList<QUrl> linksOf(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (const auto url = UrlScheme::fromText(arguments.at(i)))
            urls.append(*url);
    }
    return urls;
}

} // namespace

int main(int argc, char **argv)
{
    SignalRelay::holdQuitSignals();
    const QStringList arguments = argumentsOf(argc, argv);
    const LaunchMode mode = LaunchMode::parse(arguments);
    if (mode.kind == LaunchMode::Kind::status)
        return printStatus(argc, argv);
    if (mode.kind == LaunchMode::Kind::snapshots)
        return renderSnapshots(argc, argv, mode.folder);

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quendle"));
    app.setApplicationVersion(AppBundle::version());
    app.setQuitOnLastWindowClosed(false);

    // A later launch hands its links to the running instance and leaves.
    const QList<QUrl> links = linksOf(arguments);
    InstanceChannel channel(InstanceChannel::runtimeFolder());
    if (channel.forward(links))
        return 0;
    if (!channel.listen() && channel.forward(links))
        return 0;
    if (!channel.isListening())
        qCWarning(lcShell, "app: the single-instance socket is unavailable; links from other launches are not received");

    static FileUserDefaults standardDefaults;
    if (AppBundle::isRelease() && !AppBundle::isHarness(arguments)) {
        if (const auto report = LegacyMigration::runForCurrentUser(standardDefaults)) {
            const QString folder = report->copiedFolder
                ? QStringLiteral("%1 items copied").arg(report->copiedItems)
                : QStringLiteral("not copied");
            const QString error = report->folderError ? QStringLiteral(" (%1)").arg(*report->folderError) : QString();
            qCInfo(lcMigration, "wEmbrel migration: %d prefs copied, data folder %s%s", report->keys,
                   qUtf8Printable(folder), qUtf8Printable(error));
        }
    }
    AppEnvironment::setDefaultsOverride(&standardDefaults);
    // The data folder holds the user's private data: only they may enter it.
    PrivateFile::ensureFolder(AppBundle::dataFolder(arguments));
    HarnessFolder::adopt(arguments);

    AppEnvironment &env = AppEnvironment::shared();
    AppDelegate *delegate = nullptr;

    LaunchServices services;
    services.startMemoryWatch = [&env] {
        MemoryWatch::start([&env] {
            MemoryWatch::Snapshot snapshot;
            NotchModel &notch = env.notch();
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
        });
    };
    services.createTray = [&env, &delegate]() -> std::unique_ptr<QObject> {
        MenuBarModel model;
        model.openControlCenter = [&delegate] { delegate->reopen(); };
        model.openSetup = [] {};
        model.togglePause = [&delegate](bool paused) { delegate->setPaused(paused); };
        model.quiet = [&env] { return env.settings().value(Keys::quietMode); };
        model.toggleQuiet = [&env] {
            env.settings().setValue(Keys::quietMode, !env.settings().value(Keys::quietMode));
            env.settings().setValue(Keys::quietUntil, 0.0);
        };
        model.quit = [&delegate] { delegate->terminate(); };
        auto tray = std::make_unique<MenuBarController>(std::move(model));
        if (!tray->item()) {
            qCInfo(lcShell, "tray: the desktop shows no tray items; quit with SIGTERM or from the settings window");
            FeatureHealth::shared().set(FeatureIssue(
                QStringLiteral("menuBar"), QStringLiteral("Tray item"), QStringLiteral("Tray item"),
                FeatureUnavailable{FeatureReason::notOnThisMac},
                QStringLiteral("This desktop has no system tray, so Quendle has no tray item here."), std::nullopt,
                QDateTime::currentDateTimeUtc()));
        }
        return tray;
    };

    // Updates: this system has no update framework, so the updater reports itself unavailable.
    AppUpdater updater(standardDefaults, UpdaterHost{});
    services.startUpdater = [&updater] { updater.start(AppUpdater::systemSetup()); };

    // Crash reports: offered only where the build has a report endpoint (this one has none).
    FeedbackModel feedback(nullptr);
    services.checkForCrash = [&env, &feedback, &arguments] {
        if (AppBundle::isHarness(arguments))
            return;
        const QString folder = AppBundle::dataFolder(arguments) + QStringLiteral("/DiagnosticReports");
        feedback.checkForCrash(env.settings(), folder, QCoreApplication::applicationName(), 0.0,
                               [&env, &feedback](const CrashReport &crash) {
                                   feedback.prepare(crash);
                                   if (AppEnvironment::paused())
                                       return;
                                   const AlertCardModel card(
                                       QStringLiteral("report.crash"), QStringLiteral("exclamationmark.triangle.fill"),
                                       std::nullopt, std::nullopt, QStringLiteral("#FF9F0A"),
                                       QStringLiteral("Quendle"), std::nullopt,
                                       QStringLiteral("Quendle quit unexpectedly."),
                                       AlertCardModel::Action{QStringLiteral("Review report"),
                                                              QStringLiteral("doc.text.magnifyingglass")},
                                       {}, 1, env.settings().value(Keys::alertDuration), 0, std::nullopt);
                                   if (NotchAccess *notch = env.context().notch())
                                       notch->showAlert(card, {}, {});
                               });
    };

    // Step away: put back the sound an earlier away period muted (also after a crash).
    PactlOutputMuter outputMuter;
    StepAwaySilencer silencer(standardDefaults, outputMuter);
    const auto quietOff = [&env] { env.settings().setValue(Keys::quietMode, false); };
    services.restoreAwaySilenced = [&env, &silencer, quietOff] {
        silencer.restore(env.settings().value(Keys::quietMode), quietOff, false);
    };
    services.restoreAwayForQuit = [&env, &silencer, quietOff] {
        silencer.restore(env.settings().value(Keys::quietMode), quietOff, true);
    };
    services.exitLoop = [] { QCoreApplication::quit(); };

    // The notch windows: built at launch, rebuilt by themselves when screens change.
    QtNotchScreens screens;
    std::unique_ptr<NotchWindows> windows;
    services.rebuildNotchWindows = [&] {
        if (!windows) {
            auto system = NotchWindowSystem::create();
            // Glass needs a compositor to blend the window with what lies below.
            DSEnvironment::setSystemDefault(DSEnvironment::glassAvailable, system->compositing());
            windows = std::make_unique<NotchWindows>(env.notch(), screens, std::move(system));
        }
        else
            windows->rebuild();
    };
    services.setPaused = [&](bool paused) {
        if (windows)
            windows->setPaused(paused);
    };
    services.refreshLayout = [&env] { env.notch().refreshLayout(); };
    services.openModule = [&env](const QString &moduleID) { env.notch().openModule(moduleID); };
    services.openStash = [&env](const StashRoute &route) {
        const QStringList ids = moduleIDs(route.section);
        env.notch().openModule(ids.isEmpty() ? QStringLiteral("clipboard") : ids.constFirst());
    };

    AppDelegate appDelegate(env, std::move(services));
    delegate = &appDelegate;
    QObject::connect(&channel, &InstanceChannel::received, &appDelegate, [&appDelegate](const QList<QUrl> &urls) {
        if (urls.isEmpty())
            appDelegate.reopen();
        else
            appDelegate.handleURLs(urls);
    });
    // Session end and other quits take the same orderly path.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &appDelegate, &AppDelegate::terminate);

    appDelegate.applicationDidFinishLaunching();
    if (!links.isEmpty())
        appDelegate.handleURLs(links);
    const int status = app.exec();
    if (windows)
        windows->tearDownAll();
    windows.reset();
    standardDefaults.flush();
    return status;
}
