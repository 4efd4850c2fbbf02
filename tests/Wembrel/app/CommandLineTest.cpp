#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/CommandLine.h"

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
    };
    for (const Case &c : cases)
        EXPECT_EQ(LaunchMode::parse(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

TEST(AppBundleTest, HarnessRunsAreDevelopmentBuildsOrRunsWithOptions)
{
    EXPECT_FALSE(AppBundle::isHarness(true, {"quendle"}));
    EXPECT_FALSE(AppBundle::isHarness(true, {"quendle", "quendle://quiet?on=1"}));
    EXPECT_TRUE(AppBundle::isHarness(true, {"quendle", "--snapshots"}));
    // The program path itself never counts.
    EXPECT_FALSE(AppBundle::isHarness(true, {"--odd-program-name"}));
    EXPECT_TRUE(AppBundle::isHarness(false, {"quendle"}));

    EXPECT_EQ(AppBundle::supportRoot(true, "/home/u", 42, "/tmp/"), "/tmp/quendle-harness-42");
    EXPECT_TRUE(AppBundle::supportRoot(false, "/home/u", 42, "/tmp").endsWith("/share") ||
                !qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
}

TEST(AppBundleTest, DeveloperSwitchesNeedADevelopmentIdentifier)
{
    EXPECT_TRUE(AppBundle::isDevelopment("com.quendle.app.dev"));
    EXPECT_FALSE(AppBundle::isDevelopment("com.quendle.app"));
    EXPECT_FALSE(AppBundle::isDevelopment("com.quendle.app."));
    EXPECT_FALSE(AppBundle::isDevelopment("com.quendle.apple"));
}
