#include "WembrelCore/panel/DetailRoutes.h"
#include "WembrelCore/panel/PanelScreenPlan.h"
#include "WembrelCore/navigation/NavRoutes.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace quendle;
using Page = DetailRoutes::Page;

namespace {

// Modules present under their ids, some of them of their concrete class.
DetailRoutes::Facts detailRoutesFacts(const QSet<QString> &typed, const QSet<QString> &present,
                                      const QSet<QString> &off = {})
{
    DetailRoutes::Facts f;
    f.isA = [typed](const QString &id, ModuleClass) { return typed.contains(id); };
    f.hasModule = [present, typed](const QString &id) { return present.contains(id) || typed.contains(id); };
    f.enabled = [off](const QString &id) { return !off.contains(id); };
    return f;
}

} // namespace

TEST(DetailRoutes, SpecialRoutesNeedTheirModuleClassesElseFallThrough)
{
    struct Row {
        const char *id;
        QSet<QString> typed;
        QSet<QString> present;
        QSet<QString> off;
        Page page;
    };
    const QSet<QString> runtimeTrio{"devServers", "docker", "projects"};
    const Row rows[] = {
        {"inbox", {}, {}, {}, Page::inbox},
        {"dockEditor", {}, {}, {}, Page::dockEditor},
        {"cleaning", {}, {}, {}, Page::cleaning},
        {"keepAwake.awayReturn", {}, {}, {}, Page::awayReturn},
        {"ai.ask", {}, {}, {}, Page::aiAsk},
        // A special page ignores whether its module is switched on.
        {"keepAwake.radar", {"keepAwake"}, {}, {"keepAwake"}, Page::keepAwakeRadar},
        {"keepAwake.stepAway", {"keepAwake"}, {}, {}, Page::stepAway},
        // A placeholder under the id is not the module class: on to the generic rules.
        {"keepAwake.rules", {}, {"keepAwake"}, {}, Page::turnOn},
        {"runtime.detail", runtimeTrio, {}, {}, Page::runtimeDetail},
        {"runtime.detail", {"devServers", "docker"}, {"projects"}, {}, Page::turnOn},
        {"ai.setup.fix", {"ai"}, {}, {}, Page::aiSetupFix},
        {"clipboard.snippet", {"clipboard"}, {}, {}, Page::snippetEditor},
        {"audio.rules", {"audio"}, {}, {}, Page::audioRules},
        // Module routes: the module's view when it is on, else the card.
        {"weather", {}, {"weather"}, {}, Page::moduleView},
        {"weather", {}, {"weather"}, {"weather"}, Page::turnOn},
        {"media", {"media"}, {}, {}, Page::moduleView},
        {"nowhere", {}, {}, {}, Page::turnOn},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(DetailRoutes::resolve(QString::fromLatin1(row.id), detailRoutesFacts(row.typed, row.present, row.off)),
                  row.page);
    }
    // No class test at all: nothing is of any class.
    EXPECT_EQ(DetailRoutes::resolve(QStringLiteral("audio.rules"), DetailRoutes::Facts{}), Page::turnOn);
}

TEST(DetailRoutes, TitlesComeFromTheTableThePagesAndTheCatalogue)
{
    DetailRoutes::TitleSources sources;
    sources.runtimeDetail = [] { return QStringLiteral("3 servers"); };
    sources.aiSetup = [](const QString &id) { return id == QLatin1String("ai.setup.fix") ? QStringLiteral("Fix") : QString(); };
    bool newSnippet = true;
    sources.newSnippet = [&newSnippet] { return newSnippet; };
    const std::pair<const char *, const char *> rows[] = {
        {"inbox", "Notifications"},
        {"dockEditor", "Edit Dock"},
        {"keepAwake.radar", "Keep awake"},
        {"keepAwake.helper", "Keep awake"},
        {"audio.rules", "Audio"},
        {"keepAwake.stepAway", "Step away"},
        {"keepAwake.awayReturn", "While you were away"},
        {"runtime.detail", "3 servers"},
        {"ai.setup.fix", "Fix"},
        {"ai.session", ""},
        {"clipboard.snippet", "New snippet"},
        {"weather", "Weather"},
        {"nowhere", ""},
    };
    for (const auto &[id, title] : rows)
        EXPECT_EQ(DetailRoutes::title(QString::fromLatin1(id), sources), QString::fromUtf8(title)) << id;
    newSnippet = false;
    EXPECT_EQ(DetailRoutes::title(QStringLiteral("clipboard.snippet"), sources), QStringLiteral("Edit snippet"));
}

TEST(DetailRoutes, TitleHeroFollowsBandAndLinkRoutes)
{
    // A link route always has its own hero; a band route only with an owner.
    for (const QString &id : NavRoutes::linkTitleDetails())
        EXPECT_EQ(DetailRoutes::titleHero(id, std::nullopt), id + QStringLiteral(".title"));
    for (const QString &id : NavRoutes::bandTitleDetails()) {
        EXPECT_EQ(DetailRoutes::titleHero(id, std::nullopt), std::nullopt);
        EXPECT_EQ(DetailRoutes::titleHero(id, QStringLiteral("ear")), QStringLiteral("ear.title"));
    }
    EXPECT_EQ(DetailRoutes::titleHero(QStringLiteral("inbox"), QStringLiteral("inbox")), QStringLiteral("inbox.label"));
    EXPECT_EQ(DetailRoutes::titleHero(QStringLiteral("inbox"), std::nullopt), std::nullopt);
}

TEST(DetailRoutes, TurnOnCardUsesTheCatalogueOrItsFallback)
{
    const DetailRoutes::TurnOnCard weather = DetailRoutes::turnOnCard(QStringLiteral("weather"));
    EXPECT_EQ(weather.title, QStringLiteral("Weather is off"));
    EXPECT_FALSE(weather.message.isEmpty());
    EXPECT_EQ(weather.focusID, QStringLiteral("detail.weather.turnOn"));
    EXPECT_EQ(weather.focusLabel, QStringLiteral("Turn On Weather"));
    EXPECT_EQ(weather.slot, (HomeCanvas::Slot{0, 0, 1, 1}));

    const DetailRoutes::TurnOnCard unknown = DetailRoutes::turnOnCard(QStringLiteral("nowhere"));
    EXPECT_EQ(unknown.symbol, QStringLiteral("questionmark.square"));
    EXPECT_EQ(unknown.title, QStringLiteral("nowhere is off"));
    EXPECT_TRUE(unknown.message.isEmpty());
}

TEST(PanelScreenPlan, HeaderOfSurfacesDetailsAndTheCleaningCard)
{
    PanelScreenPlan::Inputs in;
    in.panelWidth = 700;
    in.notchWidth = 200;
    const PanelScreenPlan::Header surface = PanelScreenPlan::header(in);
    EXPECT_FALSE(surface.back);
    EXPECT_EQ(surface.sideWidth, 250);

    in.detail = QStringLiteral("inbox");
    in.detailOwner = QStringLiteral("inbox");
    const PanelScreenPlan::Header inbox = PanelScreenPlan::header(in);
    EXPECT_TRUE(inbox.back);
    EXPECT_EQ(inbox.title, QStringLiteral("Notifications"));
    EXPECT_EQ(inbox.titleHero, QStringLiteral("inbox.label"));
    EXPECT_FALSE(inbox.mediaBand);

    // The cleaning card keeps the row but shows nothing in it.
    in.detail = QStringLiteral("cleaning");
    const PanelScreenPlan::Header cleaning = PanelScreenPlan::header(in);
    EXPECT_FALSE(cleaning.back);
    EXPECT_TRUE(cleaning.title.isEmpty());
    EXPECT_FALSE(cleaning.shortcutButton);

    // A panel no wider than the notch leaves no room beside it.
    in.panelWidth = 150;
    EXPECT_EQ(PanelScreenPlan::header(in).sideWidth, 0);

    in.detail = QStringLiteral("media");
    in.mediaModule = false;
    EXPECT_FALSE(PanelScreenPlan::header(in).mediaBand);
    in.mediaModule = true;
    EXPECT_TRUE(PanelScreenPlan::header(in).mediaBand);
}

TEST(PanelScreenPlan, MediaLightNeedsThePageTheSettingAndTheModule)
{
    const std::optional<QString> media = QStringLiteral("media");
    EXPECT_TRUE(PanelScreenPlan::mediaLight(media, true, true));
    EXPECT_FALSE(PanelScreenPlan::mediaLight(media, false, true));
    EXPECT_FALSE(PanelScreenPlan::mediaLight(media, true, false));
    EXPECT_FALSE(PanelScreenPlan::mediaLight(QStringLiteral("inbox"), true, true));
    EXPECT_FALSE(PanelScreenPlan::mediaLight(std::nullopt, true, true));
    EXPECT_EQ(PanelScreenPlan::detailOwner(QStringLiteral("media"), std::nullopt), QStringLiteral("detail.media"));
    EXPECT_EQ(PanelScreenPlan::detailOwner(QStringLiteral("media"), QStringLiteral("ear")), QStringLiteral("ear"));
}
