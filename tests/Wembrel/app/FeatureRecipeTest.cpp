#include "FakeNotchAccess.h"
#include "FakePlatform.h"

#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/app/NotchModule.h"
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

// A feature module built as every feature is: it reaches the system only
// through its context's platform, and shows what it found in an ear.
class SoundCheckModule : public NotchModule {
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

private:
    ModuleContext *m_context = nullptr;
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
