#include "PanelFixture.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/EmptyState.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/modules/PlaceholderModule.h"
#include "Wembrel/navigation/NavScreen.h"
#include "Wembrel/navigation/NavStack.h"
#include "Wembrel/panel/DetailHost.h"
#include "Wembrel/panel/PanelScrollArea.h"
#include "Wembrel/panel/PanelView.h"
#include "Wembrel/panel/SurfaceContent.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/EmptyState.h"

using namespace quendle;

namespace {

QStringList panelViewTestIds(const QList<PanelFocusEntry> &entries)
{
    QStringList ids;
    for (const PanelFocusEntry &e : entries)
        ids.append(e.item.id);
    return ids;
}

int panelViewTestRow(const QList<PanelFocusEntry> &entries, const QString &id)
{
    for (const PanelFocusEntry &e : entries) {
        if (e.item.id == id)
            return e.item.slot.row;
    }
    return -1;
}

} // namespace

TEST_F(PanelTest, ShowsTheDetailPageOverTheSurfaceAndHomeAgainWhenItCloses)
{
    auto *panel = show(new PanelView(context()));
    ASSERT_NE(panel->currentScreen(), nullptr);
    EXPECT_NE(panel->currentScreen()->surfaceContent(), nullptr);
    EXPECT_EQ(panel->stack()->key(), QStringLiteral("surface.home"));

    model->openDetail(QStringLiteral("inbox"));
    settle();
    PanelScreen *inbox = panel->currentScreen();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->key(), PanelKey::detailPage(QStringLiteral("inbox")));
    ASSERT_NE(inbox->backButton(), nullptr);
    EXPECT_EQ(inbox->titleLabel()->text(), QStringLiteral("Notifications"));
    // The back button, left of the notch, closes the page.
    EXPECT_LE(inbox->leading()->geometry().right(), (inbox->width() - model->metrics().notchSize.width()) / 2 + 1);
    inbox->backButton()->click();
    settle();
    EXPECT_EQ(model->detail(), std::nullopt);
    EXPECT_EQ(panel->stack()->key(), QStringLiteral("surface.home"));
    EXPECT_EQ(model->surface(), Surface::home);
}

TEST_F(PanelTest, TakesThePanelSizeOfTheModelAndFollowsTheScrub)
{
    auto *panel = show(new PanelView(context()), QSize(900, 480));
    const QSizeF size = model->panelSize();
    EXPECT_EQ(panel->stack()->size(), size.toSize());
    EXPECT_EQ(panel->stack()->x(), qRound((900 - size.width()) / 2));
    EXPECT_FALSE(panel->sizesScreensByKey());

    model->jumpToSurface(Surface::dev);
    settle();
    EXPECT_EQ(panel->stack()->size(), model->panelSize().toSize());
    EXPECT_EQ(panel->stack()->key(), QStringLiteral("surface.dev"));
}

TEST_F(PanelTest, CleaningCardHasAHeaderRowButNothingInIt)
{
    model->openDetail(QStringLiteral("cleaning"));
    auto *panel = show(new PanelView(context()));
    PanelScreen *screen = panel->currentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->backButton(), nullptr);
    EXPECT_EQ(screen->titleLabel(), nullptr);
    EXPECT_EQ(screen->header()->height(), qRound(model->metrics().notchSize.height()));
}

TEST_F(PanelTest, DetailPageKeepsTheRouteHeightAndTurnsItsModuleOn)
{
    build({ QStringLiteral("weather") });
    settings.setModuleEnabled(QStringLiteral("weather"), false);
    model->openDetail(QStringLiteral("weather"));
    auto *panel = show(new PanelView(context()));
    DetailHost *host = panel->currentScreen()->detailHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->height(), qRound(model->detailHeight(QStringLiteral("weather"))));
    EXPECT_EQ(host->page(), DetailRoutes::Page::turnOn);
    auto *card = qobject_cast<EmptyState *>(host->pageWidget());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Weather is off"));
    EXPECT_TRUE(card->isVisible());
    EXPECT_GT(card->height(), 100);
    // The card is a focus stop of the page.
    EXPECT_TRUE(panelViewTestIds(model->focusEntries()).contains(QStringLiteral("detail.weather.turnOn")));

    card->buttons().constFirst()->click();
    settle();
    EXPECT_TRUE(settings.moduleEnabled(QStringLiteral("weather")));
    EXPECT_EQ(host->page(), DetailRoutes::Page::moduleView);
    EXPECT_EQ(host->pageWidget()->objectName(), QStringLiteral("module.weather"));
}

TEST_F(PanelTest, AFeatureNotBuiltYetOffersNoTurnOnButTellsWhenItArrives)
{
    // The clipboard is off by default and still a placeholder: "Turn On" would lead to this same card.
    ASSERT_FALSE(settings.moduleEnabled(QStringLiteral("clipboard")));
    model->openDetail(QStringLiteral("clipboard"));
    auto *panel = show(new PanelView(context()));
    DetailHost *host = panel->currentScreen()->detailHost();
    auto *card = qobject_cast<PlaceholderView *>(host->pageWidget());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title()->text(), QStringLiteral("Clipboard"));
    EXPECT_TRUE(card->caption()->text().startsWith(QStringLiteral("Arrives in build stage")));
    EXPECT_EQ(host->findChild<EmptyState *>(), nullptr);
    EXPECT_FALSE(panelViewTestIds(model->focusEntries()).contains(QStringLiteral("detail.clipboard.turnOn")));

    // In its surface's section too.
    auto *section = show(new SectionHost(SurfaceSection::clipboard, context()));
    EXPECT_NE(section->findChild<PlaceholderView *>(), nullptr);
    EXPECT_EQ(section->findChild<EmptyState *>(), nullptr);
}

TEST_F(PanelTest, AnUnknownRouteShowsTheFallbackCardAndAnEmptyTitle)
{
    model->openDetail(QStringLiteral("nowhere"));
    auto *panel = show(new PanelView(context()));
    PanelScreen *screen = panel->currentScreen();
    EXPECT_TRUE(screen->titleLabel()->text().isEmpty());
    auto *card = qobject_cast<EmptyState *>(screen->detailHost()->pageWidget());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("nowhere is off"));
}

// Pages come from what modules registered: a page opens under its route with
// its own title while the modules it needs are built in; with only a
// placeholder for one of them the route falls through to the Turn On card.
TEST_F(PanelTest, RegisteredPagesOpenWhileTheModulesTheyNeedAreBuiltIn)
{
    ModuleContributions contributions;
    QString asked;
    contributions.addDetailPage({ QStringLiteral("inbox"), {},
        [&asked](const DetailPageInputs &in) -> QWidget * {
            asked = in.id;
            return new QWidget;
        },
        [] { return QStringLiteral("All alerts"); }, {} });
    contributions.addDetailPage({ QStringLiteral("weather.radar"), { QStringLiteral("weather") },
        [](const DetailPageInputs &) -> QWidget * { return new QWidget; }, [] { return QStringLiteral("Radar"); },
        {} });
    hooks.contributions = &contributions;

    model->openDetail(QStringLiteral("inbox"));
    auto *panel = show(new PanelView(context()));
    EXPECT_EQ(asked, QStringLiteral("inbox"));
    EXPECT_EQ(panel->currentScreen()->detailHost()->page(), DetailRoutes::Page::registered);
    EXPECT_EQ(panel->currentScreen()->titleLabel()->text(), QStringLiteral("All alerts"));

    model->openDetail(QStringLiteral("weather.radar"));
    auto *other = show(new PanelView(context()));
    EXPECT_EQ(other->currentScreen()->detailHost()->page(), DetailRoutes::Page::turnOn);
}

TEST_F(PanelTest, HomeHeaderPublishesItsFocusStops)
{
    auto *panel = show(new PanelView(context()));
    auto *surface = panel->currentScreen()->surfaceContent();
    ASSERT_NE(surface->greeting(), nullptr);
    EXPECT_EQ(surface->greeting()->text(), QStringLiteral("Good morning"));
    const QStringList ids = panelViewTestIds(model->focusEntries());
    EXPECT_TRUE(ids.contains(QStringLiteral("home.inbox")));
    EXPECT_TRUE(ids.contains(QStringLiteral("home.edit")));
    // Editing hides the chips and shows the edit buttons.
    model->setHomeEditing();
    settle();
    const QStringList editing = panelViewTestIds(model->focusEntries());
    EXPECT_FALSE(editing.contains(QStringLiteral("home.inbox")));
    EXPECT_TRUE(editing.contains(QStringLiteral("home.done")));
    EXPECT_TRUE(editing.contains(QStringLiteral("home.gallery")));
}

TEST_F(PanelTest, SurfacesWithSeveralSectionsGetAPickerThatSelects)
{
    model->jumpToSurface(Surface::system);
    auto *panel = show(new PanelView(context()));
    SurfaceContent *system = panel->currentScreen()->surfaceContent();
    ASSERT_NE(system->picker(), nullptr);
    EXPECT_EQ(system->picker()->segments().size(), 4);
    system->picker()->segments().at(2)->click();
    settle();
    EXPECT_EQ(model->section(Surface::system), SurfaceSection::audio);
    EXPECT_EQ(system->sectionStack()->key(), QStringLiteral("section.audio"));

    model->jumpToSurface(Surface::focus);
    settle();
    EXPECT_EQ(panel->currentScreen()->surfaceContent()->picker(), nullptr);
}

TEST_F(PanelTest, StackedHostsStartTheirFocusRowsAStrideApart)
{
    build({ QStringLiteral("devServers"), QStringLiteral("docker") });
    settings.setModuleEnabled(QStringLiteral("devServers"), false);
    settings.setModuleEnabled(QStringLiteral("docker"), false);
    model->jumpToSurface(Surface::dev);
    show(new PanelView(context()));
    const QList<PanelFocusEntry> entries = model->focusEntries();
    EXPECT_EQ(panelViewTestRow(entries, QStringLiteral("tool.devServers.turnOn")), 0);
    EXPECT_EQ(panelViewTestRow(entries, QStringLiteral("tool.docker.turnOn")), PanelFocus::stackStride);
}

TEST_F(PanelTest, AStoppedModuleRetriesAndThenShowsItsView)
{
    build({ QStringLiteral("vitals") });
    health.set(FeatureIssue(QStringLiteral("vitals"), QStringLiteral("Vitals"), QString(),
                            FeatureFailed{QStringLiteral("no /proc"), QStringLiteral("no-proc")}, QString(),
                            std::nullopt, NotchClock::now()));
    settings.setModuleEnabled(QStringLiteral("vitals"), false);
    model->jumpToSurface(Surface::system);
    auto *section = show(new SectionHost(SurfaceSection::vitals, context()));
    auto *page = section->findChild<EmptyState *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("Vitals stopped"));
    // "Try again" clears the issue; the module is off, so its off page follows.
    page->buttons().constLast()->click();
    settle();
    auto *off = section->findChild<EmptyState *>();
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(off->titleLabel()->text().endsWith(QStringLiteral(" is off")));
}

TEST_F(PanelTest, SectionTakesItsNewHeightWhenItsContentChangesWhileShown)
{
    // The AI section's own measure: a chip switch or a "+n more" pill changes it.
    double measured = 200;
    model->adaptiveSections.insert(SurfaceSection::ai, [&measured](double) { return std::optional(measured); });
    model->jumpToSurface(Surface::dev);
    model->selectSection(SurfaceSection::ai);
    auto *panel = show(new PanelView(context()), QSize(760, 700));
    SurfaceContent *dev = panel->currentScreen()->surfaceContent();
    ASSERT_NE(dev, nullptr);
    const auto heights = [dev] {
        NavScreen *screen = dev->sectionStack()->screen(QStringLiteral("section.ai"));
        return QList<int>{screen ? screen->height() : -1, screen ? screen->content()->height() : -1,
                          dev->sectionStack()->minimumHeight()};
    };
    EXPECT_EQ(heights(), (QList<int>{200, 200, 200}));

    for (double next : {320.0, 150.0}) {
        measured = next;
        model->adaptiveContentChanged();
        settle();
        const int h = int(next);
        EXPECT_EQ(heights(), (QList<int>{h, h, h})) << next;
    }
}

TEST_F(PanelTest, DetailPageTakesItsNewHeightWhenItsContentChangesWhileShown)
{
    // Steps arriving after a session page opened make it taller, then shorter.
    double measured = 200;
    model->adaptiveDetails.insert(QStringLiteral("weather"), [&measured](double) { return std::optional(measured); });
    model->openDetail(QStringLiteral("weather"));
    auto *panel = show(new PanelView(context()), QSize(760, 700));
    DetailHost *host = panel->currentScreen()->detailHost();
    ASSERT_NE(host, nullptr);
    const int opened = host->height();
    EXPECT_EQ(opened, qRound(model->detailHeight(QStringLiteral("weather"))));

    for (double next : {320.0, 150.0}) {
        measured = next;
        model->adaptiveContentChanged();
        settle();
        EXPECT_EQ(host->height(), qRound(model->detailHeight(QStringLiteral("weather")))) << next;
    }
    EXPECT_NE(host->height(), opened);
}
