#include <gtest/gtest.h>

#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSPanel.h"

#include <QWidget>

using namespace quendle;

namespace {
QColor rgb8(int r, int g, int b, double a = 1.0)
{
    QColor c(r, g, b);
    c.setAlphaF(float(a));
    return c;
}
} // namespace

TEST(ColorTokens, HexReadsSixDigitsTrimmedOfNumberSigns)
{
    const QColor red = rgb8(255, 69, 58);
    for (const char *text : {"#FF453A", "FF453A", "##FF453A#", "#ff453a", "+F453A"}) {
        const QColor expected = QString::fromLatin1(text) == QLatin1String("+F453A") ? rgb8(0x0F, 0x45, 0x3A) : red;
        EXPECT_EQ(DS::hex(QString::fromLatin1(text)).rgba(), expected.rgba()) << text;
    }
    EXPECT_NEAR(DS::hex(QStringLiteral("#FF453A")).greenF(), 0.2706, 1e-4);
    EXPECT_NEAR(DS::hex(QStringLiteral("#FF453A")).blueF(), 0.2275, 1e-4);
    EXPECT_EQ(DS::rgb(QStringLiteral("#FF453A")), (QList<int>{255, 69, 58}));
}

TEST(ColorTokens, UnreadableHexGivesWhite)
{
    for (const char *text : {"#FFF", "", "#", "#FF453A00", "#FF45G3", "#FF45 3", " FF453", "#FF#53A", "++FFFF"}) {
        EXPECT_EQ(DS::hex(QString::fromLatin1(text)).rgba(), QColor(Qt::white).rgba()) << text;
        EXPECT_EQ(DS::rgb(QString::fromLatin1(text)), (QList<int>{255, 255, 255})) << text;
    }
}

TEST(ColorTokens, TableValuesAndAliases)
{
    EXPECT_EQ(DS::Color::tertiary, DS::Color::tertiaryText);
    EXPECT_EQ(DS::Color::WidgetGlyph::batteries, DS::Color::ok);
    EXPECT_EQ(DS::Color::WidgetGlyph::network, DS::Color::ok);
    EXPECT_EQ(DS::Color::HomeV62::cpu, DS::Color::ok);
    EXPECT_STREQ(DS::Color::ClipType::imageHex, "#FF9F0A");
    EXPECT_EQ(DS::hex(QString::fromLatin1(DS::Color::ClipType::imageHex)), DS::Color::ClipType::image);
    // "#EBEBF5" at 0.6
    EXPECT_EQ(DS::Color::secondary.rgb(), rgb8(0xEB, 0xEB, 0xF5).rgb());
    EXPECT_NEAR(DS::Color::secondary.alphaF(), 0.6, 1e-4);
    EXPECT_NEAR(DS::Color::rowHover.alphaF(), 0.04, 1e-4);
    EXPECT_EQ(DS::Color::card.black.rgb(), rgb8(0x16, 0x16, 0x18).rgb());
    EXPECT_NEAR(DS::Color::card.glassContrast.alphaF(), 0.62, 1e-4);
    EXPECT_EQ(DS::Color::panelSecondary.black, DS::Color::secondary);
    EXPECT_EQ(DS::Color::badge.black, DS::Color::linked);
}

TEST(ThemedColor, PicksVariantBySurfaceModeAndContrast)
{
    const DSThemed t{Qt::red, Qt::green, Qt::blue};
    EXPECT_EQ(t.color(false, false), QColor(Qt::red));
    EXPECT_EQ(t.color(false, true), QColor(Qt::red));
    EXPECT_EQ(t.color(true, false), QColor(Qt::green));
    EXPECT_EQ(t.color(true, true), QColor(Qt::blue));

    // Through the environment: no container means black, even with more contrast.
    QWidget root;
    QWidget child(&root);
    DSEnvironment::set(&root, DSEnvironment::increasedContrast, true);
    EXPECT_EQ(DS::resolve(t, &child), QColor(Qt::red));
    DSEnvironment::set(&root, DSEnvironment::notchGlass, true);
    EXPECT_EQ(DS::resolve(t, &child), QColor(Qt::blue));
    DSEnvironment::set(&child, DSEnvironment::increasedContrast, false);
    EXPECT_EQ(DS::resolve(t, &child), QColor(Qt::green));
}

TEST(PanelTokens, FillGradientHasThreeStopsTheFirstTwoBlack)
{
    const QGradientStops stops = DS::Panel::fillGradientStops();
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(stops[0].second, stops[1].second);
    EXPECT_DOUBLE_EQ(stops[1].first, 0.34);
    EXPECT_EQ(stops[2].second.rgb(), rgb8(0x0E, 0x0E, 0x10).rgb());
}
