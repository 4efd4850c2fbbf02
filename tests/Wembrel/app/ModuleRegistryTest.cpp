#include "FakePlatform.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/ModuleRegistry.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "Wembrel/modules/PlaceholderModule.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/panel/SurfaceSection.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include "FakeNotchAccess.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

// A module that counts its starts and stops and fails while told to.
class CountingModule : public NotchModule {
public:
    explicit CountingModule(QString id) : m_id(std::move(id)) {}
    ModuleDescriptor descriptor() const override { return ModuleCatalog::descriptor(m_id).value_or(ModuleCatalog::fallback(m_id)); }
    std::optional<ModuleStartError> start(ModuleContext &) override
    {
        ++starts;
        if (failing)
            return ModuleStartError{"The socket is busy.", "posix", 16};
        return std::nullopt;
    }
    void stop() override { ++stops; }
    QWidget *makeView() override { return new QWidget; }

    int starts = 0;
    int stops = 0;
    bool failing = false;

private:
    QString m_id;
};

class ModuleRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const ModuleDescriptor &d : ModuleCatalog::all())
            settings.setModuleEnabled(d.id, false);
        auto a = std::make_unique<CountingModule>("media");
        auto b = std::make_unique<CountingModule>("weather");
        media = a.get();
        weather = b.get();
        std::vector<std::unique_ptr<NotchModule>> list;
        list.push_back(std::move(a));
        list.push_back(std::move(b));
        registry.setModules(std::move(list));
    }

    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    FeatureHealth health;
    FakeNotchAccess notch;
    FakePlatform platform;
    ModuleContext context{settings, platform, &notch};
    ModuleRegistry registry{health, settings};
    CountingModule *media = nullptr;
    CountingModule *weather = nullptr;
};

} // namespace

TEST_F(ModuleRegistryTest, ReconcileFollowsTheSwitchesOnceTheContextIsSet)
{
    settings.setModuleEnabled("media", true);
    registry.reconcile();
    EXPECT_EQ(media->starts, 0) << "no context yet";

    registry.setContext(&context);
    registry.reconcile();
    registry.reconcile();
    EXPECT_EQ(media->starts, 1);
    EXPECT_EQ(weather->starts, 0);
    EXPECT_EQ(registry.running(), QSet<QString>{"media"});

    settings.setModuleEnabled("media", false);
    registry.reconcile();
    EXPECT_EQ(media->stops, 1);
    EXPECT_TRUE(registry.running().isEmpty());
    // Its ears leave the notch in the same call.
    EXPECT_EQ(notch.removedModules, QStringList{"media"});
    EXPECT_GE(notch.lineupRefreshes, 1);
}

TEST_F(ModuleRegistryTest, AFailedStartIsRecordedAndNotRetriedUntilCleared)
{
    registry.setContext(&context);
    media->failing = true;
    settings.setModuleEnabled("media", true);
    settings.setModuleEnabled("weather", true);
    registry.reconcile();

    // The failure stops the half-started module and does not stop the walk.
    EXPECT_EQ(media->stops, 1);
    EXPECT_EQ(registry.running(), QSet<QString>{"weather"});
    const auto issue = health["media"];
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->message(), "The socket is busy.");
    EXPECT_EQ(issue->place, ModuleRegistry::issuePlace("media", issue->title));
    EXPECT_EQ(issue->retries, 0);

    registry.reconcile();
    EXPECT_EQ(media->starts, 1) << "blocked while the issue stands";

    media->failing = false;
    health.retry("media");
    registry.reconcile();
    EXPECT_EQ(media->starts, 2);
    EXPECT_TRUE(registry.running().contains("media"));
    EXPECT_FALSE(health["media"]);
}

TEST_F(ModuleRegistryTest, StopAllMarksQuittingAndStopsOnlyRunningModules)
{
    registry.setContext(&context);
    settings.setModuleEnabled("weather", true);
    registry.reconcile();
    registry.stopAll();
    EXPECT_TRUE(context.quitting());
    EXPECT_EQ(weather->stops, 1);
    EXPECT_EQ(media->stops, 0);
    EXPECT_TRUE(registry.running().isEmpty());
    EXPECT_EQ(registry.module("weather"), weather);
    EXPECT_EQ(registry.module("nothing"), nullptr);
}

TEST(ModuleRegistryPlaceTest, PlaceNamesSurfaceAndSection)
{
    EXPECT_EQ(ModuleRegistry::issuePlace("clipboard", "Clipboard"), QString("Vozaz \u203A ") + title(SurfaceSection::clipboard));
    EXPECT_EQ(ModuleRegistry::issuePlace("keepAwake", "Keep awake"), QString("Focus \u203A ") + title(SurfaceSection::keepAwake));
    EXPECT_EQ(ModuleRegistry::issuePlace("weather", "Weather"), "Weather");
}

TEST(ModuleBuilderTest, EveryCatalogueEntryGetsAModuleInCatalogueOrder)
{
    std::map<QString, AppEnvironment::ModuleFactory> factories;
    factories["weather"] = [] { return std::make_unique<CountingModule>("weather"); };
    factories["notInTheCatalogue"] = [] { return std::make_unique<CountingModule>("notInTheCatalogue"); };
    const auto modules = AppEnvironment::makeModules(factories);

    ASSERT_EQ(modules.size(), size_t(ModuleCatalog::all().size()));
    for (size_t i = 0; i < modules.size(); ++i) {
        const QString id = ModuleCatalog::all().at(qsizetype(i)).id;
        EXPECT_EQ(modules[i]->descriptor().id, id);
        EXPECT_EQ(dynamic_cast<CountingModule *>(modules[i].get()) != nullptr, id == "weather") << id.toStdString();
    }
}

TEST(ModuleBuilderTest, PlaceholdersRunLikeAnyModuleAndShowNothingInTheEars)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    FakeNotchAccess notch;
    env.setNotch(&notch);
    const QString id = ModuleCatalog::all().constFirst().id;
    for (const ModuleDescriptor &d : ModuleCatalog::all())
        env.settings().setModuleEnabled(d.id, d.id == id);
    env.registry().reconcile();
    EXPECT_EQ(env.registry().running(), QSet<QString>{id});
    EXPECT_NE(dynamic_cast<PlaceholderModule *>(env.registry().module(id)), nullptr);
    EXPECT_TRUE(notch.posted.isEmpty());
}

TEST(AppEnvironmentTest, SampleAlertShowsOnlyWhileNotPaused)
{
    MemoryUserDefaults defaults;
    AppEnvironment env(defaults, FakePlatform::make());
    FakeNotchAccess notch;
    env.setNotch(&notch);
    env.setPaused(true);
    env.showSampleAlert();
    EXPECT_TRUE(notch.cards.isEmpty());
    env.setPaused(false);
    env.showSampleAlert();
    ASSERT_EQ(notch.cards.size(), 1);
    EXPECT_EQ(notch.cards.at(0).id, "sample");
    EXPECT_EQ(notch.cards.at(0).content.headline, "Right-click this card to change its size.");
}
