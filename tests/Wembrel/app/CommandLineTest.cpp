#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/CommandLine.h"
#include "WembrelCore/agents/StatuslineHelper.h"
#include "WembrelCore/integrations/KnownPaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;
using K = LaunchMode::Kind;

TEST(CommandLineTest, ChoosesTheModeFromTheArguments)
{
    struct Case {
        QStringList arguments;
        LaunchMode expected;
    };
    const QList<Case> cases{
        {{"quendle"}, {K::app, {}}},
        {{"quendle", "--status"}, {K::status, {}}},
        {{"quendle", "--status", "--json"}, {K::status, {}}},
        // Status wins over snapshots, wherever it stands.
        {{"quendle", "--snapshots", "/tmp/out", "--status"}, {K::status, {}}},
        {{"quendle", "--snapshots", "/tmp/out"}, {K::snapshots, "/tmp/out"}},
        // A trailing --snapshots starts the app.
        {{"quendle", "--snapshots"}, {K::app, {}}},
        // Only the first counts: the second becomes the folder.
        {{"quendle", "--snapshots", "--snapshots", "/tmp/out"}, {K::snapshots, "--snapshots"}},
        // Whole, case-sensitive matches only.
        {{"quendle", "--STATUS", "--status=1"}, {K::app, {}}},
        // Help wins over everything; the program path never counts.
        {{"quendle", "--status", "-h"}, {K::help, {}}},
        {{"quendle", "--snapshots", "/tmp/out", "--help"}, {K::help, {}}},
        {{"--help"}, {K::app, {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LaunchMode::parse(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

TEST(AppBundleTest, HarnessRunsAreRunsWithOptionsOrAskedFor)
{
    EXPECT_FALSE(AppBundle::isHarness(false, {"quendle"}));
    EXPECT_FALSE(AppBundle::isHarness(false, {"quendle", "quendle://quiet?on=1"}));
    EXPECT_TRUE(AppBundle::isHarness(false, {"quendle", "--snapshots"}));
    // The program path itself never counts.
    EXPECT_FALSE(AppBundle::isHarness(false, {"--odd-program-name"}));
    EXPECT_TRUE(AppBundle::isHarness(true, {"quendle"}));

    EXPECT_EQ(AppBundle::supportRoot(true, "/home/u", 42, "/tmp/"), "/tmp/quendle-harness-42");
    EXPECT_TRUE(AppBundle::supportRoot(false, "/home/u", 42, "/tmp").endsWith("/share") ||
                !qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
}

// A plain start, in a development build too, reads the folder that the
// status-line tool and the hooks write into.
TEST(AppBundleTest, PlainRunSharesTheDataFolderOfTheStatusLineTool)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QByteArray savedSwitch = qgetenv("WEMBREL_HARNESS");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qunsetenv("WEMBREL_HARNESS");

    const QString home = QDir::homePath();
    const QString folder = AppBundle::dataFolder({"quendle"});
    EXPECT_EQ(folder, data.path() + "/" + KnownPaths::dataFolder());
    EXPECT_EQ(folder + "/status/claude.json", StatuslineHelper::statusFile(home));
    EXPECT_EQ(folder + "/inbox", KnownPaths::inbox(home));

    // The developer's switch moves a development build into a harness folder.
    qputenv("WEMBREL_HARNESS", "1");
    EXPECT_EQ(AppBundle::harnessRequested(), AppBundle::isDevelopment());
    if (AppBundle::isDevelopment())
        EXPECT_TRUE(AppBundle::dataFolder({"quendle"}).startsWith(QDir::tempPath() + "/quendle-harness-"));

    qputenv("XDG_DATA_HOME", saved);
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    qputenv("WEMBREL_HARNESS", savedSwitch);
    if (savedSwitch.isNull())
        qunsetenv("WEMBREL_HARNESS");
}

// Help needs no display and starts nothing.
TEST(CommandLineTest, HelpPrintsTheUsageWithoutADisplay)
{
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.start(QUENDLE_APP_BINARY, {"quendle://open?module=ai", option});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith("Usage: quendle")) << out.constData();
        EXPECT_TRUE(out.contains("--status")) << out.constData();
    }
}

TEST(AppBundleTest, DeveloperSwitchesNeedADevelopmentIdentifier)
{
    EXPECT_TRUE(AppBundle::isDevelopment("com.quendle.app.dev"));
    EXPECT_FALSE(AppBundle::isDevelopment("com.quendle.app"));
    EXPECT_FALSE(AppBundle::isDevelopment("com.quendle.app."));
    EXPECT_FALSE(AppBundle::isDevelopment("com.quendle.apple"));
}
