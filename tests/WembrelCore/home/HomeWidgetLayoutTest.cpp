#include "WembrelCore/home/HomeWidgetLayout.h"

#include <gtest/gtest.h>

namespace quendle {

TEST(HomeWidgetLayoutTest, DecodeSkipsUnknownAndRepeatedKindsAndClampsSizes)
{
    using K = HomeWidgetKind;
    using S = WidgetSize;
    EXPECT_EQ(HomeWidgetLayout::decode({"agents", "agents", "bogus", "nowPlaying"}, {}),
              (QList<HomeWidgetLayout>{{K::agents, S::small}, {K::nowPlaying, S::medium}}));
    EXPECT_EQ(HomeWidgetLayout::decode({"scratchpad", "focus", "weather"},
                                       {{"scratchpad", "small"}, {"focus", "large"}, {"weather", "Large"}}),
              (QList<HomeWidgetLayout>{{K::scratchpad, S::medium}, {K::focus, S::medium}, {K::weather, S::small}}));
}

TEST(HomeWidgetLayoutTest, EditsReturnNewStoredValues)
{
    using K = HomeWidgetKind;
    const QStringList kinds{"nowPlaying", "nextEvent", "vitals", "focus"};
    EXPECT_EQ(HomeEdit::move(K::nowPlaying, K::vitals, kinds), (QStringList{"nextEvent", "vitals", "nowPlaying", "focus"}));
    EXPECT_EQ(HomeEdit::move(K::focus, K::nextEvent, kinds), (QStringList{"nowPlaying", "focus", "nextEvent", "vitals"}));
    EXPECT_EQ(HomeEdit::move(K::focus, K::focus, kinds), kinds);
    EXPECT_EQ(HomeEdit::move(K::focus, K::shelf, kinds), kinds);
    EXPECT_EQ(HomeEdit::remove(K::vitals, {"vitals", "focus", "vitals"}), QStringList{"focus"});
    EXPECT_EQ(HomeEdit::resize(K::focus, WidgetSize::large, {}), (QMap<QString, QString>{{"focus", "medium"}}));
}

TEST(HomeWidgetLayoutTest, GalleryAndItsHeight)
{
    int asked = 0;
    QStringList all;
    for (const auto &[kind, name] : EnumNames<HomeWidgetKind>::items)
        all.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
    EXPECT_TRUE(HomeEdit::gallery(all, [&](HomeWidgetKind) { return ++asked, true; }).isEmpty());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(HomeGalleryMetrics::height({}), 160);
    EXPECT_EQ(HomeGalleryMetrics::height({HomeWidgetKind::nowPlaying, HomeWidgetKind::focus}), 214);
}

TEST(HomeWidgetLayoutTest, CompactMediaWidthIsEvenAndAtLeast500)
{
    EXPECT_EQ(panelWidth(MediaSize::compact, 300), 500.0);
    EXPECT_EQ(panelWidth(MediaSize::compact, 709.2), 710.0);
    EXPECT_FALSE(panelWidth(MediaSize::regular, 300));
}

} // namespace quendle
