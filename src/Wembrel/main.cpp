#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/AppDelegate.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/AppSnapshots.h"
#include "Wembrel/app/CommandLine.h"
#include "Wembrel/app/FeatureModules.h"
#include "Wembrel/app/HarnessFolder.h"
#include "Wembrel/app/InstanceChannel.h"
#include "Wembrel/app/LaunchWiring.h"
#include "Wembrel/app/StatusReport.h"
#include "Wembrel/app/Termination.h"
#include "Wembrel/platform/linux/LinuxPlatform.h"
#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/LegacyMigration.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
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
    registerAppSnapshots();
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

// Release runs bring over what an older installation left (once).
void migrateLegacySettings(UserDefaults &defaults, const QStringList &arguments)
{
    if (!AppBundle::isRelease() || AppBundle::isHarness(arguments))
        return;
    if (const auto report = LegacyMigration::runForCurrentUser(defaults)) {
        const QString folder = report->copiedFolder ? QStringLiteral("%1 items copied").arg(report->copiedItems)
                                                    : QStringLiteral("not copied");
        const QString error = report->folderError ? QStringLiteral(" (%1)").arg(*report->folderError) : QString();
        qCInfo(lcMigration, "wEmbrel migration: %d prefs copied, data folder %s%s", report->keys,
               qUtf8Printable(folder), qUtf8Printable(error));
    }
}

} // namespace

int main(int argc, char **argv)
{
    SignalRelay::holdQuitSignals();
    const QStringList arguments = argumentsOf(argc, argv);
    const LaunchMode mode = LaunchMode::parse(arguments);
    if (mode.kind == LaunchMode::Kind::help) {
        std::fputs(qUtf8Printable(LaunchMode::usage()), stdout);
        return 0;
    }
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
    InstanceChannel::Forward handed = channel.forward(links);
    if (handed == InstanceChannel::Forward::noInstance && !channel.listen())
        handed = channel.forward(links);
    if (handed == InstanceChannel::Forward::taken)
        return 0;
    if (handed == InstanceChannel::Forward::failed) {
        std::fputs("quendle: Quendle is already running but did not take this request; try again\n", stderr);
        return 1;
    }
    if (!channel.isListening())
        qCWarning(lcShell, "app: the single-instance socket is unavailable; links from other launches are not received");

    FileUserDefaults defaults;
    migrateLegacySettings(defaults, arguments);
    // The data folder holds the user's private data: only they may enter it.
    PrivateFile::ensureFolder(AppBundle::dataFolder(arguments));
    HarnessFolder::adopt(arguments);

    AppEnvironment env(defaults, LinuxPlatform::build(), featureModules());
    LaunchWiring wiring(env, defaults, arguments);
    AppDelegate delegate(env, wiring.services());
    wiring.attach(delegate);
    QObject::connect(&channel, &InstanceChannel::received, &delegate, [&delegate](const QList<QUrl> &urls) {
        if (urls.isEmpty())
            delegate.reopen();
        else
            delegate.handleURLs(urls);
    });
    // Session end and other quits take the same orderly path.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::terminate);

    delegate.applicationDidFinishLaunching();
    if (!links.isEmpty())
        delegate.handleURLs(links);
    const int status = app.exec();
    wiring.tearDown();
    defaults.flush();
    return status;
}
