#include <gtest/gtest.h>

#include <QApplication>

#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/gauges/EventToast.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

using namespace quendle;

TEST(EventToast, BatteryRingTintClampAndLineWidth)
{
    struct Case {
        int percent;
        QColor tint;
    };
    for (const Case &c : {Case{100, DS::Color::ok}, Case{50, DS::Color::ok}, Case{49, DS::Color::warn},
                          Case{20, DS::Color::warn}, Case{19, DS::Color::error}, Case{0, DS::Color::error}})
        EXPECT_EQ(DSBatteryRing::tint(c.percent), c.tint) << c.percent;

    DSBatteryRing over(140, 20);
    EXPECT_EQ(over.percent(), 100);
    EXPECT_EQ(over.accessibleName(), QStringLiteral("Battery"));
    EXPECT_EQ(over.accessibleDescription(), QStringLiteral("100 percent"));
    DSBatteryRing under(-3, 20);
    EXPECT_EQ(under.percent(), 0);
    EXPECT_EQ(under.accessibleDescription(), QStringLiteral("0 percent"));

    EXPECT_EQ(DSBatteryRing::lineWidth(10), 2);
    EXPECT_EQ(DSBatteryRing::lineWidth(32), 4);
    EXPECT_EQ(DSBatteryRing(50, 32).sizeHint(), QSize(32, 32));
}

TEST(EventToast, EarShowsMarkTextAndBattery)
{
    DSEventToastEar branded(Brand::spotify, QStringLiteral("music.note"), QStringLiteral("Now playing"), std::nullopt);
    ASSERT_NE(branded.brandMark(), nullptr);
    EXPECT_EQ(branded.symbolView(), nullptr);
    EXPECT_EQ(branded.brandMark()->brand(), Brand::spotify);
    EXPECT_EQ(branded.batteryRing(), nullptr);
    EXPECT_EQ(branded.batteryText(), nullptr);

    DSEventToastEar plain(std::nullopt, QStringLiteral("airpods"), QStringLiteral("AirPods connected"), 35);
    ASSERT_NE(plain.symbolView(), nullptr);
    EXPECT_EQ(plain.symbolView()->font(), QFont(DS::Font::symbol));
    EXPECT_EQ(plain.textView()->font(), QFont(DS::Font::ear));
    ASSERT_NE(plain.batteryRing(), nullptr);
    EXPECT_EQ(plain.batteryRing()->size(), QSize(20, 20));
    EXPECT_EQ(plain.batteryRing()->color(), DS::Color::warn);
    EXPECT_EQ(plain.batteryText()->text(), QStringLiteral("35%"));
    EXPECT_EQ(plain.batteryText()->color(), DS::Color::secondary);
    EXPECT_EQ(plain.accessibleName(), QStringLiteral("AirPods connected, Battery, 35 percent, 35%"));

    // Laid out in order: mark, text, ring, number, 4 points apart.
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    plain.resize(plain.sizeHint());
    plain.show();
    QApplication::processEvents();
    EXPECT_EQ(plain.textView()->x() - plain.symbolView()->geometry().right() - 1, 4);
    EXPECT_EQ(plain.batteryRing()->x() - plain.textView()->geometry().right() - 1, 4);
    EXPECT_GT(plain.batteryText()->x(), plain.batteryRing()->x());

    // A long text stays on one line and is shortened; a level past full reads 100 %.
    DSEventToastEar over(std::nullopt, QStringLiteral("airpods"),
                         QStringLiteral("A very long event text that cannot fit into an ear"), 120);
    over.setAttribute(Qt::WA_DontShowOnScreen);
    over.resize(200, over.sizeHint().height());
    over.show();
    QApplication::processEvents();
    EXPECT_TRUE(over.textView()->shownText().endsWith(QStringLiteral("…")));
    EXPECT_EQ(over.textView()->height(), over.textView()->sizeHint().height());
    EXPECT_EQ(over.batteryRing()->percent(), 100);
    EXPECT_EQ(over.batteryText()->text(), QStringLiteral("100%"));
    EXPECT_EQ(DSEventToastEar(std::nullopt, QStringLiteral("bolt.fill"), QStringLiteral("Charging"), -3)
                  .batteryText()
                  ->text(),
              QStringLiteral("0%"));
    EXPECT_EQ(over.batteryRing()->color(), DS::Color::ok);
    EXPECT_EQ(over.batteryText()->shownText(), QStringLiteral("100%"));
}
