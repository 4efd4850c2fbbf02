#include "WembrelCore/panel/DetailRoutes.h"
#include "WembrelCore/panel/PanelScreenPlan.h"
#include "WembrelCore/navigation/NavRoutes.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace quendle;
using Page = DetailRoutes::Page;

namespace {

// Registered pages under their routes, modules present and switched off.
DetailRoutes::Facts detailRoutesFacts(
    const QSet<QString> &pages, const QSet<QString> &present, const QSet<QString> &off = {})
{
    DetailRoutes::Facts f;
    f.hasPage = [pages](const QString &id) { return pages.contains(id); };
    f.hasModule = [present](const QString &id) { return present.contains(id); };
    f.enabled = [off](const QString &id) { return !off.contains(id); };
    return f;
}

} // namespace

TEST(DetailRoutes, RegisteredPagesComeFirstElseTheModuleOrItsTurnOnCard)
{
    struct Row {
        const char *id;
        QSet<QString> pages;
        QSet<QString> present;
        QSet<QString> off;
        Page page;
    };
    const Row rows[] = {
        { "inbox", { "inbox" }, {}, {}, Page::registered },
        // A registered page ignores whether a module of the same id is switched on.
        { "keepAwake.radar", { "keepAwake.radar" }, { "keepAwake.radar" }, { "keepAwake.radar" }, Page::registered },
        // Nothing registered (or its modules are not built in): on to the module rules.
        { "keepAwake.rules", {}, { "keepAwake" }, {}, Page::turnOn },
        { "weather", {}, { "weather" }, {}, Page::moduleView },
        { "weather", {}, { "weather" }, { "weather" }, Page::turnOn },
        { "nowhere", {}, {}, {}, Page::turnOn },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(
            DetailRoutes::resolve(QString::fromLatin1(row.id), detailRoutesFacts(row.pages, row.present, row.off)),
            row.page);
    }
    EXPECT_EQ(DetailRoutes::resolve(QStringLiteral("inbox"), DetailRoutes::Facts {}), Page::turnOn);
}

TEST(DetailRoutes, TitlesComeFromTheRegisteredPagesTheShellAndTheCatalogue)
{
    const DetailRoutes::TitleSource registered = [](const QString &id) -> std::optional<QString> {
        if (id == QLatin1String("keepAwake.radar"))
            return QStringLiteral("Keep awake");
        if (id == QLatin1String("weather"))
            return QStringLiteral("Forecast");
        return std::nullopt;
    };
    const std::pair<const char *, const char *> rows[] = {
        { "inbox", "Notifications" },
        { "dockEditor", "Edit Dock" },
        { "keepAwake.radar", "Keep awake" },
        // A page's own title wins over the catalogue's.
        { "weather", "Forecast" },
        { "timers", "Timers & Focus" },
        { "ai.session", "" },
        { "nowhere", "" },
    };
    for (const auto &[id, title] : rows)
        EXPECT_EQ(DetailRoutes::title(QString::fromLatin1(id), registered), QString::fromUtf8(title)) << id;
    EXPECT_EQ(DetailRoutes::title(QStringLiteral("weather")), QStringLiteral("Weather"));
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
