#include "WembrelCore/design/Brand.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace quendle;

TEST(Brand, TableRoundTripsAndColoursAreWellFormed)
{
    const auto all = enumCases<Brand>();
    ASSERT_EQ(all.size(), 62u);
    EXPECT_EQ(all.front(), Brand::claude);
    EXPECT_EQ(all.back(), Brand::vue);
    const QRegularExpression hex(QStringLiteral("^#[0-9A-F]{6}$"));
    for (Brand b : all) {
        EXPECT_EQ(enumFromName<Brand>(enumName(b)), b);
        EXPECT_FALSE(title(b).isEmpty());
        EXPECT_TRUE(hex.match(brandHex(b)).hasMatch()) << enumName(b).toStdString();
        EXPECT_TRUE(hex.match(tintHex(b)).hasMatch()) << enumName(b).toStdString();
    }
    EXPECT_FALSE(enumFromName<Brand>(u"Claude").has_value());

    struct Case {
        Brand brand;
        const char *title, *brandHex, *tintHex;
        bool mono, lightTile;
    };
    const Case cases[] = {
        {Brand::claude, "Claude", "#FFFFFF", "#FFFFFF", false, false},
        {Brand::codex, "Codex", "#FFFFFF", "#FFFFFF", true, false},
        {Brand::gemini, "Gemini", "#FFFFFF", "#8E75B2", true, false},
        {Brand::docker, "Docker", "#2496ED", "#FFFFFF", false, false},
        {Brand::vscode, "Visual Studio Code", "#FFFFFF", "#FFFFFF", false, false},
        {Brand::astro, "Astro", "#BC52EE", "#FFFFFF", false, true},
        {Brand::webpack, "webpack", "#FFFFFF", "#FFFFFF", false, false},
        {Brand::mysql, "MySQL", "#FFFFFF", "#FFFFFF", false, true},
        {Brand::kafka, "Apache Kafka", "#FFFFFF", "#FFFFFF", true, false},
        {Brand::minio, "MinIO", "#FFFFFF", "#C72E49", true, false},
        {Brand::go, "Go", "#00ADD8", "#FFFFFF", false, false},
        {Brand::vue, "Vue.js", "#4FC08D", "#4FC08D", true, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(title(c.brand), QString::fromUtf8(c.title));
        EXPECT_EQ(brandHex(c.brand), QString::fromLatin1(c.brandHex)) << c.title;
        EXPECT_EQ(tintHex(c.brand), QString::fromLatin1(c.tintHex)) << c.title;
        EXPECT_EQ(isMonochrome(c.brand), c.mono) << c.title;
        EXPECT_EQ(wantsLightTile(c.brand), c.lightTile) << c.title;
    }
}

TEST(Brand, LookupsFromOtherIdentifiers)
{
    EXPECT_EQ(Brands::forProvider(AIProviderID::copilot), Brand::github);
    EXPECT_EQ(Brands::forProvider(AIProviderID::claudeCode), Brand::claude);
    EXPECT_EQ(Brands::forAgent(AgentKind::cursor), Brand::cursor);
    EXPECT_EQ(Brands::forMeeting(MeetingLink::Service::meet), Brand::meet);
    EXPECT_EQ(Brands::forMeeting(MeetingLink::Service::webex), std::nullopt);

    EXPECT_EQ(Brands::forFramework(Framework::sveltekit), Brand::svelte);
    EXPECT_EQ(Brands::forFramework(Framework::nest), Brand::nest);
    for (Framework f : enumCases<Framework>()) {
        const bool branded = f != Framework::hugo && f != Framework::other;
        EXPECT_EQ(Brands::forFramework(f).has_value(), branded) << enumName(f).toStdString();
    }
    EXPECT_EQ(Brands::forFramework(Framework::hugo), std::nullopt);
    EXPECT_EQ(Brands::forServer(Framework::hugo, Runtime::node), Brand::node);
    EXPECT_EQ(Brands::forServer(Framework::other, Runtime::java), std::nullopt);
    EXPECT_EQ(Brands::forServer(Framework::django, Runtime::python), Brand::django);
    EXPECT_EQ(Brands::forServer(Framework::other, Runtime::rust), Brand::rust);

    EXPECT_EQ(Brands::forBundleID(QStringLiteral("com.microsoft.VSCode")), Brand::vscode);
    EXPECT_EQ(Brands::forBundleID(QStringLiteral("com.Microsoft.VSCode")), std::nullopt);
    EXPECT_EQ(Brands::forBundleID(QStringLiteral("com.microsoft.teams2")), Brand::teams);
    EXPECT_EQ(Brands::forBundleID(QStringLiteral("spotify")), Brand::spotify);
    EXPECT_EQ(Brands::forBundleID(QStringLiteral("com.visualstudio.code")), Brand::vscode);
    EXPECT_EQ(Brands::forBundleID(QStringLiteral("Spotify")), std::nullopt);
}

TEST(Brand, ImageReferences)
{
    struct Case {
        const char *image;
        std::optional<Brand> brand;
    };
    const Case cases[] = {
        {"library/postgres:16", Brand::postgres},
        {"registry.example.com:5000/team/Redis:7-alpine", Brand::redis},
        {"bitnami/kafka", Brand::kafka},
        {"confluentinc/cp-kafka:7.5", Brand::kafka},
        {"ghcr.io/acme/node:20", Brand::node},
        {"mariadb", Brand::mysql},
        {"postgres@sha256:abc123", std::nullopt},
        {"nodejs", std::nullopt},
        {"", std::nullopt},
        {"/", std::nullopt},
        {"redis/", Brand::redis},
        {":latest", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Brands::forImage(QString::fromLatin1(c.image)), c.brand) << c.image;
}
