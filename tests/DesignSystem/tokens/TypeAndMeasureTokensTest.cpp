#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "DesignSystem/tokens/DSPanel.h"

using namespace quendle;
using W = DS::FontToken::Weight;
using D = DS::FontToken::Design;

TEST(TypeTokens, TableSamples)
{
    struct Case {
        DS::FontToken token;
        double size;
        W weight;
        D design;
        bool digits;
    };
    const Case cases[] = {
        {DS::Font::hero, 40, W::Bold, D::Default, true},
        {DS::Font::headline, 13, W::Semibold, D::Default, false},
        {DS::Font::captionMono, 12, W::Regular, D::Default, true},
        {DS::Font::code, 12, W::Regular, D::Mono, false},
        {DS::Font::rowTitleS, 12.5, W::Semibold, D::Default, false},
        {DS::Font::spaceHero, 20, W::Heavy, D::Default, true},
        {DS::Font::pathMono, 10.5, W::Regular, D::Mono, false},
        {DS::Font::symbolDisplay, 28, W::Regular, D::Default, false},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(c.token.size, c.size);
        EXPECT_EQ(c.token.weight, c.weight);
        EXPECT_EQ(c.token.design, c.design);
        EXPECT_EQ(c.token.digits, c.digits);
    }
    EXPECT_DOUBLE_EQ(DS::Font::eyebrowTracking, 0.8);
    EXPECT_DOUBLE_EQ(DS::Chrome::Font::tileGlyphSize(40), 20.8);
    EXPECT_NEAR(DS::Chrome::Font::tileGlyphSize(22), 11.44, 1e-12);
}

TEST(TypeTokens, EmbeddedFontsAreUsedAtTheirDesignSize)
{
    const QFont body = DS::Font::body;
    EXPECT_EQ(QFontInfo(body).family(), DS::textFamily());
    EXPECT_NEAR(DS::designSize(body), 13, 0.01);
    EXPECT_NEAR(DS::designSize(DS::Font::shortcutRow), 12.5, 0.01);
    const QFont code = DS::Font::code;
    EXPECT_EQ(QFontInfo(code).family(), DS::monoFamily());
    // The mono design is fully monospaced; the text font's letters are not.
    const QFontMetricsF mono(code);
    EXPECT_DOUBLE_EQ(mono.horizontalAdvance(QStringLiteral("i")), mono.horizontalAdvance(QStringLiteral("W")));
    const QFontMetricsF text(DS::Font::captionMono);
    EXPECT_NE(text.horizontalAdvance(QStringLiteral("i")), text.horizontalAdvance(QStringLiteral("W")));
    EXPECT_GT(QFontInfo(DS::Font::headline).weight(), QFontInfo(body).weight());
}

TEST(MeasureTokens, RadiusRules)
{
    EXPECT_EQ(DS::Radius::iconTile(18), 5);
    EXPECT_EQ(DS::Radius::iconTile(20), 5);
    EXPECT_EQ(DS::Radius::iconTile(22), 6);
    EXPECT_EQ(DS::Radius::iconTile(26), 7);
    EXPECT_EQ(DS::Radius::kindTile(20), 6);
    EXPECT_EQ(DS::Radius::kindTile(28), 8);
    EXPECT_EQ(DS::Radius::toolTile(20), 5);
    EXPECT_EQ(DS::Radius::toolTile(28), 7);
    EXPECT_EQ(DS::Radius::kindTile(26), 7);
    EXPECT_EQ(DS::Radius::toolTile(26), 7);
    EXPECT_EQ(DS::Radius::concentric(12, 6), 8);
    EXPECT_EQ(DS::Radius::concentric(16, 4), 12);
    EXPECT_EQ(DS::Radius::concentric(4, 10), 8);
    EXPECT_NEAR(DS::Chrome::Metric::tileRadius(40), 10.4, 1e-12);
    EXPECT_NEAR(DS::Chrome::Metric::tileRadius(22), 5.72, 1e-12);
    EXPECT_NEAR(DS::Chrome::Metric::tileRadius(32), 8.32, 1e-12);
    EXPECT_EQ(DS::Size::clipThumb, QSizeF(64, 44));
    EXPECT_EQ(DS::Size::signalBars[3], 12);
    EXPECT_EQ(DS::Size::hairline, 0.5);
}

TEST(ChromeTokens, TextColoursFollowTheAppearance)
{
    EXPECT_EQ(DS::Chrome::okText(false), QColor::fromRgbF(0.1f, 0.46f, 0.2f));
    EXPECT_EQ(DS::Chrome::warnText(false), QColor::fromRgbF(0.62f, 0.3f, 0.0f));
    EXPECT_NE(DS::Chrome::okText(true), DS::Chrome::okText(false));
}

TEST(PanelTokens, GlassFloorPerVariantAndContrast)
{
    EXPECT_EQ(DS::Panel::Glass::floor(NotchGlass::clear, false), DS::Panel::Glass::underClear);
    EXPECT_EQ(DS::Panel::Glass::floor(NotchGlass::clear, true), 0.7);
    EXPECT_EQ(DS::Panel::Glass::floor(NotchGlass::tinted, true), 0.5);
    EXPECT_EQ(DS::Panel::Glass::floor(NotchGlass::tinted, false), 0.28);
}

TEST(ChromeTokens, FollowAnExplicitAppearance)
{
    const QColor before = DS::Chrome::label();
    {
        const DS::Chrome::AppearanceScope dark(true);
        EXPECT_TRUE(DS::Chrome::isDark());
        EXPECT_EQ(DS::Chrome::label(), QColor(Qt::white));
        EXPECT_EQ(DS::Chrome::ok(), DS::hex(QStringLiteral("#30D158")));
        {
            const DS::Chrome::AppearanceScope light(false);
            EXPECT_FALSE(DS::Chrome::isDark());
            EXPECT_EQ(DS::Chrome::label(), QColor(Qt::black));
            EXPECT_EQ(DS::Chrome::error(), DS::hex(QStringLiteral("#FF3B30")));
        }
        EXPECT_TRUE(DS::Chrome::isDark());
    }
    EXPECT_EQ(DS::Chrome::label(), before);
}
