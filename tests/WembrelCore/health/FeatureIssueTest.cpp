#include "WembrelCore/health/FeatureIssue.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
const QDateTime issueTime(QDate(2026, 2, 3), QTime(4, 5, 6), Qt::UTC);

FeatureIssue failure(const QString &feature = "vitals.temperature")
{
    return FeatureIssue(feature, "Battery temperature", "System › Vitals › Thermal",
                        FeatureFailed{"Quendle couldn't read the battery's temperature.", "no-temperature"}, "",
                        QString("AppleSmartBattery and AppleSmartBatteryPack have no Temperature"), issueTime);
}

FeatureIssue unavailable(FeatureReason reason, std::optional<QString> evidence = std::nullopt)
{
    return FeatureIssue("pet.apple", "Apple Intelligence", "Apple Intelligence in pet chat", FeatureUnavailable{reason},
                        FeatureReasons::why(reason, "Apple Intelligence"), evidence, issueTime);
}
} // namespace

TEST(FeatureReason, RawValuesTextsAndAppleSiliconRule)
{
    EXPECT_EQ(enumFromName<FeatureReason>(u"intel-mac"), FeatureReason::intelMac);
    EXPECT_FALSE(enumFromName<FeatureReason>(u"intelMac"));
    EXPECT_EQ(FeatureReasons::why(FeatureReason::notOnThisMac, "X"), "X isn't on this computer.");
    EXPECT_EQ(FeatureReasons::title(FeatureReason::needsMacOS26), "Needs a newer version of the system");
    EXPECT_TRUE(FeatureReasons::reportable(FeatureReason::intelMac));
    EXPECT_FALSE(FeatureReasons::reportable(FeatureReason::notOnThisMac));

    EXPECT_EQ(FeatureReasons::of("pet.apple", FeatureReason::needsMacOS26, true), FeatureReason::intelMac);
    EXPECT_EQ(FeatureReasons::of("pet.apple", FeatureReason::needsMacOS26, false), FeatureReason::needsMacOS26);
    EXPECT_EQ(FeatureReasons::of("media.nowPlaying", FeatureReason::needsMacOS26, true), FeatureReason::needsMacOS26);
    EXPECT_EQ(MacArch::name(true), "Intel (x86_64)");
    EXPECT_EQ(MacArch::name(false), "Apple silicon (arm64)");
}

TEST(FeatureIssue, DerivedTexts)
{
    const FeatureIssue f = failure();
    EXPECT_TRUE(f.failed());
    EXPECT_EQ(f.retries, 0);
    EXPECT_EQ(f.signature(), "vitals.temperature:failed:no-temperature");
    EXPECT_EQ(f.headline(), "Battery temperature stopped");
    EXPECT_TRUE(f.reportable());
    EXPECT_EQ(f.message(), "Quendle couldn't read the battery's temperature.");
    EXPECT_EQ(f.reportMessage(" \n "), "Battery temperature: stopped");
    EXPECT_EQ(f.reportMessage("\n it broke at noon \n"), "Battery temperature: stopped\n\nit broke at noon");

    const FeatureIssue u = unavailable(FeatureReason::intelMac);
    EXPECT_EQ(u.code(), "intel-mac");
    EXPECT_EQ(u.message(), "Apple Intelligence needs Apple silicon.");
    EXPECT_EQ(u.headline(), "Apple Intelligence · Not available on Intel computers");
    EXPECT_EQ(u.reportMessage(""), "Apple Intelligence: Not available on Intel computers");
    EXPECT_TRUE(u.reportable());
    EXPECT_FALSE(unavailable(FeatureReason::needsMacOS26).reportable());

    EXPECT_EQ(failure(QString(250, u'k')).signature().size(), 200);
}

TEST(FeatureIssue, BlockIsRedacted)
{
    FeatureIssue f = failure();
    f.evidence = "no file /home/ada/.config/x";
    f.retries = 2;
    const QString since = issueTime.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(f.block("ThinkPad", true, "Debian 12"),
              "Feature: vitals.temperature (System › Vitals › Thermal)\n"
              "State: failed · no-temperature\n"
              "Error: Quendle couldn't read the battery's temperature. (no file ~/.config/x)\n"
              "Since: " + since + " · retried 2×\n"
              "Computer: ThinkPad · Intel (x86_64)\n"
              "System: Debian 12");

    EXPECT_EQ(unavailable(FeatureReason::needsMacOS26, QString("macOS 15.1")).block("m", false, "15.1"),
              "Feature: pet.apple (Apple Intelligence in pet chat)\n"
              "State: unavailable · needs-macos-26\n"
              "Detected: macOS 15.1\n"
              "Computer: m · Apple silicon (arm64)\n"
              "System: 15.1");
    EXPECT_FALSE(unavailable(FeatureReason::intelMac).block("m", true, "x").contains("Detected"));
}

TEST(FeatureIssue, ProblemCodeOfAnError)
{
    const struct {
        QString domain;
        qint64 code;
        QString expected;
    } cases[] = {
        {"NSCocoaErrorDomain", 4, "cocoa-4"},
        {"NSURLErrorDomain", -1009, "url-1009"},
        {"Wembrel.ModuleRegistry.StartError", 2, "starterror-2"},
        {"", 7, "error-7"},
        {"...", 0, "error-0"},
        {"com.x.NS", 1, "ns-1"},
        {"com.x.Some_Weird-Domain!", 3, "someweirddomain-3"},
        {QString(40, u'a'), 1, QString(30, u'a') + "-1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FeatureIssue::code(c.domain, c.code), c.expected) << c.domain.toStdString();
}
