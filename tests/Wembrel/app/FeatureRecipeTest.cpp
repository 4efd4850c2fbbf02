#include "FakeNotchAccess.h"
#include "FakePlatform.h"

#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/ModuleContributions.h"
#include "Wembrel/app/NotchModule.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/DetailHost.h"
#include "Wembrel/panel/PanelHooks.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/keepawake/OutputMuter.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QString sampleModuleID = QStringLiteral("weather");
const QString sampleEarID = QStringLiteral("weather.sound");
const QString sampleRoute = QStringLiteral("weather.radar");

// A small service one feature offers others.
class SoundLevel {
public:
    virtual ~SoundLevel() = default;
    virtual bool muted() const = 0;
};

// A feature module built as every feature is: it reaches the system only
// through its context's platform, and shows what it found in an ear.
class SoundCheckModule : public NotchModule, public SoundLevel {
public:
    ModuleDescriptor descriptor() const override
    {
        return ModuleCatalog::descriptor(sampleModuleID).value_or(ModuleCatalog::fallback(sampleModuleID));
    }
    std::optional<ModuleStartError> start(ModuleContext &context) override
    {
        m_context = &context;
        OutputMuter &output = context.platform().outputMuter();
        const std::optional<QString> device = output.defaultOutput();
        if (!device)
            return ModuleStartError{QStringLiteral("No sound output."), QStringLiteral("sample"), 1};
        Activity ear;
        ear.id = sampleEarID;
        ear.moduleID = sampleModuleID;
        ear.kind = sampleEarID;
        ear.detail = output.isMuted(*device).value_or(false) ? QStringLiteral("Muted") : QStringLiteral("Sound on");
        context.post(ear);
        return std::nullopt;
    }
    void stop() override
    {
        if (m_context)
            m_context->withdraw(sampleEarID);
        m_context = nullptr;
    }
    QWidget *makeView() override { return new QWidget; }
    QList<PaletteAction> paletteActions() const override
    {
        return { { PaletteItem { QStringLiteral("weather.check"), QStringLiteral("Check the sound"),
                       QStringLiteral("Weather"), QStringLiteral("speaker"), {}, sampleModuleID, std::nullopt },
            std::nullopt, [] {} } };
    }

    // Everything else it adds, in one place: no central list names it.
    void contribute(ModuleContributions &contributions) override
    {
        m_views = contributions.views();
        DetailPage radar;
        radar.route = sampleRoute;
        radar.needs = { sampleModuleID };
        radar.make = [](const DetailPageInputs &) -> QWidget * { return new QWidget; };
        radar.title = [] { return QStringLiteral("Sound radar"); };
        radar.height = [](double) -> std::optional<double> { return 210; };
        contributions.addDetailPage(std::move(radar));
        contributions.addSectionHeight(SurfaceSection::toolbox, [](double) -> std::optional<double> { return 120; });
        contributions.addHomeChip([this](NotchModel &) -> QWidget * { return m_muted ? new QWidget : nullptr; });
        contributions.atLaunch([this] { ++launches; });
        contributions.atQuit([this] { ++quits; });
        if (m_views.context)
            m_views.context->services().publish<SoundLevel>(this);
    }
    void registerSnapshots() const override
    {
        SnapshotCatalogue::add(
            SnapshotEntry { QStringLiteral("recipe/sound-radar"), QSize(80, 40), [] { return new QWidget; } });
    }
    bool muted() const override { return m_muted; }

    int launches = 0;
    int quits = 0;

private:
    ModuleContext *m_context = nullptr;
    ViewContext m_views;
    bool m_muted = true;
};

// A second feature that uses the first one's service and copes without it.
class SoundUserModule : public NotchModule {
public:
    explicit SoundUserModule(QString id)
        : m_id(std::move(id))
    {
    }
    ModuleDescriptor descriptor() const override
    {
        return ModuleCatalog::descriptor(m_id).value_or(ModuleCatalog::fallback(m_id));
    }
    std::optional<ModuleStartError> start(ModuleContext &context) override
    {
        const SoundLevel *level = context.services().find<SoundLevel>();
        answer = level ? std::optional<bool>(level->muted()) : std::nullopt;
        return std::nullopt;
    }
    void stop() override { }
    QWidget *makeView() override { return new QWidget; }

    std::optional<bool> answer;

private:
    QString m_id;
};

struct RecipeApp {
    explicit RecipeApp(std::unique_ptr<FakePlatform> platform)
        : fake(*platform),
          env(defaults, std::move(platform),
              {{sampleModuleID, [] { return std::make_unique<SoundCheckModule>(); }}})
    {
        env.setNotch(&notch);
        for (const ModuleDescriptor &d : ModuleCatalog::all())
            env.settings().setModuleEnabled(d.id, d.id == sampleModuleID);
    }

    MemoryUserDefaults defaults;
    FakePlatform &fake;
    AppEnvironment env;
    FakeNotchAccess notch;
};

} // namespace

TEST(FeatureRecipe, ARegisteredModuleReachesThePlatformThroughItsContext)
{
    auto platform = std::make_unique<FakePlatform>();
    platform->fakeOutputMuter().defaultDevice = QStringLiteral("sink.1");
    platform->fakeOutputMuter().muted.insert(QStringLiteral("sink.1"), true);
    RecipeApp app(std::move(platform));
    EXPECT_EQ(&app.env.context().platform(), &app.fake);

    app.env.registry().reconcile();
    EXPECT_EQ(app.env.registry().running(), QSet<QString>{sampleModuleID});
    EXPECT_NE(dynamic_cast<SoundCheckModule *>(app.env.registry().module(sampleModuleID)), nullptr);
    ASSERT_EQ(app.notch.posted.size(), 1);
    EXPECT_EQ(app.notch.posted.at(0).detail, QStringLiteral("Muted"));

    app.env.settings().setModuleEnabled(sampleModuleID, false);
    app.env.registry().reconcile();
    EXPECT_TRUE(app.env.registry().running().isEmpty());
    EXPECT_TRUE(app.notch.removed.contains(sampleEarID));
}

TEST(FeatureRecipe, AFacilityThatHasNothingBecomesTheFeaturesIssue)
{
    RecipeApp app(std::make_unique<FakePlatform>()); // no default output
    app.env.registry().reconcile();
    EXPECT_TRUE(app.env.registry().running().isEmpty());
    EXPECT_TRUE(app.notch.posted.isEmpty());
    const auto issue = FeatureHealth::shared()[sampleModuleID];
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->message(), QStringLiteral("No sound output."));
    FeatureHealth::shared().clear(sampleModuleID);
}

// Adding a feature is its module plus one registration line: the app sees its
// page (with title and height), section height, Home chip, launch and quit
// work and the service it offers, and another feature finds that service.
TEST(FeatureRecipe, AModuleContributesEachKindAndTheAppSeesItWithoutACentralEdit)
{
    const QString userID = QStringLiteral("calendar");
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, std::make_unique<FakePlatform>(),
        { { sampleModuleID, [] { return std::make_unique<SoundCheckModule>(); } },
            { userID, [userID] { return std::make_unique<SoundUserModule>(userID); } } });
    auto *sound = dynamic_cast<SoundCheckModule *>(env.registry().module(sampleModuleID));
    ASSERT_NE(sound, nullptr);
    const ModuleContributions &added = env.contributions();

    ASSERT_NE(added.page(sampleRoute), nullptr);
    EXPECT_EQ(env.panelHooks().contributions, &added);
    PanelContext panel { env.notch(), env.registry(), env.panelHooks() };
    ASSERT_NE(panel.page(sampleRoute), nullptr);
    EXPECT_EQ(DetailHost::title(sampleRoute, panel), QStringLiteral("Sound radar"));
    ASSERT_TRUE(env.notch().adaptiveDetails.contains(sampleRoute));
    EXPECT_EQ(env.notch().adaptiveDetails.value(sampleRoute)(400), std::optional<double>(210));
    ASSERT_TRUE(env.notch().adaptiveSections.contains(SurfaceSection::toolbox));
    EXPECT_EQ(env.notch().adaptiveSections.value(SurfaceSection::toolbox)(400), std::optional<double>(120));
    {
        DetailHost host(sampleRoute, sampleModuleID, panel);
        EXPECT_EQ(host.page(), DetailRoutes::Page::registered);
        EXPECT_NE(host.pageWidget(), nullptr);
    }

    ASSERT_EQ(added.homeChips().size(), 1);
    std::unique_ptr<QWidget> chip(added.homeChips().first()(env.notch()));
    EXPECT_NE(chip, nullptr);
    added.runLaunchWork();
    added.runQuitWork();
    EXPECT_EQ(sound->launches, 1);
    EXPECT_EQ(sound->quits, 1);
    EXPECT_EQ(sound->paletteActions().size(), 1);

    EXPECT_EQ(env.context().services().find<SoundLevel>(), sound);
    for (const ModuleDescriptor &d : ModuleCatalog::all())
        env.settings().setModuleEnabled(d.id, d.id == userID);
    env.registry().reconcile();
    auto *user = dynamic_cast<SoundUserModule *>(env.registry().module(userID));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->answer, std::optional<bool>(true));
    env.registry().stopAll();
}

// Without the feature that offers it, a service is simply absent, and so is
// the page that needs that feature's module: the route falls through.
TEST(FeatureRecipe, WithoutTheOfferingFeatureItsServiceAndPagesAreAbsent)
{
    const QString userID = QStringLiteral("calendar");
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, std::make_unique<FakePlatform>(),
        { { userID, [userID] { return std::make_unique<SoundUserModule>(userID); } } });
    EXPECT_EQ(env.context().services().find<SoundLevel>(), nullptr);
    EXPECT_EQ(env.contributions().page(sampleRoute), nullptr);
    for (const ModuleDescriptor &d : ModuleCatalog::all())
        env.settings().setModuleEnabled(d.id, d.id == userID);
    env.registry().reconcile();
    auto *user = dynamic_cast<SoundUserModule *>(env.registry().module(userID));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->answer, std::nullopt);
    EXPECT_EQ(env.registry().running(), QSet<QString> { userID });
    env.registry().stopAll();
}

// The snapshot catalogue gets a feature's views from its module.
TEST(FeatureRecipe, AModuleAddsItsOwnSnapshots)
{
    QList<SnapshotEntry> &entries = SnapshotCatalogue::entries();
    const qsizetype before = entries.size();
    SoundCheckModule().registerSnapshots();
    ASSERT_EQ(entries.size(), before + 1);
    EXPECT_EQ(entries.last().name, QStringLiteral("recipe/sound-radar"));
    entries.removeLast();
}
