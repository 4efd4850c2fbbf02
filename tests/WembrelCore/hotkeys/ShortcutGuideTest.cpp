#include "WembrelCore/hotkeys/ShortcutGuide.h"

#include <gtest/gtest.h>

namespace quendle {

TEST(ShortcutGuideTest, CardsExistForHomeSectionsAndTheInbox)
{
    using ShortcutGuide::Context;
    EXPECT_TRUE(ShortcutGuide::hasCard(Context::home()));
    EXPECT_TRUE(ShortcutGuide::hasCard(Context::inSection(SurfaceSection::notes)));
    EXPECT_TRUE(ShortcutGuide::hasCard(Context::inDetail(QStringLiteral("inbox"))));
    EXPECT_FALSE(ShortcutGuide::hasCard(Context::inDetail(QStringLiteral("weather"))));
}

TEST(ShortcutGuideTest, PanelGrowsForTheCardUpToTheCap)
{
    using ShortcutCardMetrics::Anchor;
    EXPECT_EQ(ShortcutCardMetrics::panelHeight(250, 200, Anchor::surface, 32, 400), 296);
    EXPECT_EQ(ShortcutCardMetrics::panelHeight(350, 200, Anchor::surface, 32, 400), 350);
    EXPECT_EQ(ShortcutCardMetrics::panelHeight(250, 200, Anchor::surface, 32, 280), 280);
}

} // namespace quendle
