#include "WembrelCore/panel/ModulePlacement.h"
#include "WembrelCore/panel/Surface.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(Surface, TableAndSections)
{
    using S = SurfaceSection;
    struct Row {
        Surface surface;
        const char *raw;
        const char *title;
        std::optional<int> columns;
        double width;
        QList<SurfaceSection> sections;
    };
    const Row rows[] = {
        {Surface::home, "home", "Home", 4, 708, {}},
        {Surface::dev, "dev", "Dev", 4, 708, {S::runtime, S::code, S::ai, S::toolbox}},
        {Surface::stash, "stash", "Vozaz", std::nullopt, 560, {S::clipboard, S::notes, S::shelf}},
        {Surface::focus, "focus", "Focus", 3, 536, {S::keepAwake}},
        {Surface::system, "system", "System", std::nullopt, 560, {S::vitals, S::network, S::audio, S::maintenance}},
    };
    ASSERT_EQ(enumCases<Surface>().size(), std::size(rows));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(enumName(row.surface), QLatin1String(row.raw));
        EXPECT_EQ(enumFromName<Surface>(QString::fromLatin1(row.raw)), row.surface);
        EXPECT_EQ(title(row.surface), QLatin1String(row.title));
        EXPECT_EQ(columns(row.surface), row.columns);
        EXPECT_EQ(panelWidth(row.surface), row.width);
        EXPECT_EQ(sections(row.surface), row.sections);
    }
    EXPECT_EQ(enumFromName<Surface>(u"Home"), std::nullopt);
}

TEST(Surface, PanelWidthIsEvenAndAtLeastTheSurfaceWidth)
{
    struct Row {
        Surface surface;
        double minimum;
        double width;
    };
    const Row rows[] = {
        {Surface::home, 400, 708}, {Surface::focus, 0, 536},   {Surface::home, 709.2, 710},
        {Surface::dev, 711, 712},  {Surface::stash, 801, 802}, {Surface::system, 800, 800},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.minimum);
        EXPECT_EQ(panelWidth(row.surface, row.minimum), row.width);
    }
}

TEST(SurfaceSection, DecodingAcceptsOldNamesOnly)
{
    struct Row {
        const char *stored;
        std::optional<SurfaceSection> section;
        const char *error;
    };
    const Row rows[] = {
        {"keepAwake", SurfaceSection::keepAwake, ""},
        {"Saved", SurfaceSection::clipboard, ""},
        {"SNIPPETS", SurfaceSection::clipboard, ""},
        {"snippet", SurfaceSection::clipboard, ""},
        {"Clipboard", std::nullopt, "unknown section Clipboard"},
        {"keepawake", std::nullopt, "unknown section keepawake"},
        {"", std::nullopt, "unknown section "},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored);
        QString error;
        EXPECT_EQ(decodeSurfaceSection(QJsonValue(QString::fromUtf8(row.stored)), &error), row.section);
        EXPECT_EQ(error, QString::fromUtf8(row.error));
    }
    EXPECT_EQ(decodeSurfaceSection(QJsonValue(3)), std::nullopt);
    EXPECT_EQ(SettingCodec<SurfaceSection>::fromJson(QJsonValue(QStringLiteral("saved"))), SurfaceSection::clipboard);
    EXPECT_EQ(SettingCodec<SurfaceSection>::toJson(SurfaceSection::keepAwake), QJsonValue(QStringLiteral("keepAwake")));
}

TEST(SurfaceSection, ModulesOfEachSectionAreUnique)
{
    EXPECT_EQ(moduleIDs(SurfaceSection::runtime), (QStringList{"devServers", "docker"}));
    EXPECT_EQ(moduleIDs(SurfaceSection::maintenance), (QStringList{"disk", "brew"}));
    EXPECT_EQ(moduleIDs(SurfaceSection::keepAwake), QStringList{"keepAwake"});
    EXPECT_EQ(title(SurfaceSection::keepAwake), QStringLiteral("Keep awake"));
    QStringList seen;
    for (SurfaceSection s : enumCases<SurfaceSection>()) {
        for (const QString &id : moduleIDs(s)) {
            EXPECT_FALSE(seen.contains(id)) << id.toStdString();
            seen << id;
        }
    }
    EXPECT_TRUE(scrollsInternally(SurfaceSection::maintenance));
    EXPECT_FALSE(scrollsInternally(SurfaceSection::ai));
}

TEST(ModulePlacement, OfModuleIDAndTitle)
{
    using K = ModulePlacement::Kind;
    struct Row {
        const char *id;
        std::optional<ModulePlacement> placement;
        const char *title;
    };
    const Row rows[] = {
        {"home", ModulePlacement::of(K::canvas), "Home"},
        {"ai.ask", ModulePlacement::of(K::activity), "Ears, Home widget and detail view"},
        {"worldClock", ModulePlacement::of(K::widget), "Home widget"},
        {"camera", ModulePlacement::of(K::action), "Command palette and Vozaz actions"},
        {"messages", ModulePlacement::of(K::inbox), "Notifications and alerts"},
        {"timers", ModulePlacement::inSection(Surface::focus, SurfaceSection::keepAwake), "Focus › Keep awake"},
        {"ai", ModulePlacement::inSection(Surface::dev, SurfaceSection::ai), "Dev › AI"},
        {"devServers", ModulePlacement::inSection(Surface::dev, SurfaceSection::runtime), "Dev › Runtime"},
        {"brew", ModulePlacement::inSection(Surface::system, SurfaceSection::maintenance), "System › Maintenance"},
        {"Timers", std::nullopt, ""},
        {"nothing", std::nullopt, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        const auto placement = ModulePlacement::of(QString::fromUtf8(row.id));
        EXPECT_EQ(placement, row.placement);
        if (placement) {
            EXPECT_EQ(placement->title(), QString::fromUtf8(row.title));
        }
    }
    EXPECT_NE(ModulePlacement::inSection(Surface::dev, SurfaceSection::ai),
              ModulePlacement::inSection(Surface::dev, SurfaceSection::code));
}

TEST(StashRoute, ResolvesFreeText)
{
    struct Row {
        const char *text;
        std::optional<StashRoute> route;
    };
    const Row rows[] = {
        {"saved", StashRoute{SurfaceSection::clipboard, ClipFilter::saved}},
        {"\tSnippets ", StashRoute{SurfaceSection::clipboard, ClipFilter::saved}},
        {" Clipboard ", StashRoute{SurfaceSection::clipboard, std::nullopt}},
        {"shelf", StashRoute{SurfaceSection::shelf, std::nullopt}},
        {"notes", StashRoute{SurfaceSection::notes, std::nullopt}},
        {"notes\n", std::nullopt},
        {"vitals", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(StashRoute::resolve(QString::fromUtf8(row.text)), row.route);
    }
}
