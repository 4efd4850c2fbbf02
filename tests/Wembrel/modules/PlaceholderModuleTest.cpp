#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "Wembrel/modules/ModuleSnapshots.h"
#include "Wembrel/modules/PlaceholderModule.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "WembrelCore/settings/ModuleCatalog.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(PlaceholderModuleTest, ShowsSymbolTitleAndBuildStage)
{
    ModuleDescriptor descriptor = ModuleCatalog::fallback("future");
    descriptor.title = "Future";
    descriptor.stage = 3;
    PlaceholderModule module(descriptor);
    EXPECT_EQ(module.descriptor(), descriptor);
    EXPECT_TRUE(module.paletteActions().isEmpty());
    std::unique_ptr<QWidget> settings(module.makeSettingsView());
    EXPECT_TRUE(settings->children().isEmpty());

    std::unique_ptr<QWidget> view(module.makeView());
    auto *placeholder = qobject_cast<PlaceholderView *>(view.get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->symbol()->name(), descriptor.symbol);
    EXPECT_EQ(placeholder->title()->text(), "Future");
    EXPECT_EQ(placeholder->caption()->text(), "Arrives in build stage 3.");

    // Centred in whatever room the panel gives it.
    view->resize(536, 300);
    view->show();
    const QRect title = placeholder->title()->geometry();
    EXPECT_NEAR(title.center().x(), 536 / 2, 1);
    EXPECT_NEAR(placeholder->title()->geometry().center().y(), 150, 30);
    EXPECT_LT(placeholder->symbol()->geometry().bottom(), title.top());
    EXPECT_LT(title.bottom(), placeholder->caption()->geometry().top());
}

TEST(PlaceholderModuleTest, SnapshotIsInTheCatalogue)
{
    registerModuleSnapshots();
    EXPECT_GE(SnapshotCatalogue::writeAll(QUENDLE_SNAPSHOT_DIR, "modules/"), 1);
}
