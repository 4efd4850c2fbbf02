#include "Wembrel/ears/EarContentView.h"
#include "Wembrel/ears/EarsLook.h"

#include "DesignSystem/tokens/DSColor.h"

#include <gtest/gtest.h>

namespace quendle {

TEST(EarsLookTest, PercentsRoundAndClampAsDrawn)
{
    struct Case {
        double fraction;
        qint64 shown;
    };
    // Halves go away from zero on the binary product: 0.285 * 100 is just below 28.5.
    for (const Case &c : {Case{0.005, 1}, Case{0.125, 13}, Case{0.994, 99}, Case{0.995, 100}, Case{-1, 0},
                          Case{2, 100}, Case{0, 0}, Case{0.285, 28}, Case{std::nan(""), 0}})
        EXPECT_EQ(EarsLook::progressPercent(c.fraction), c.shown) << c.fraction;
    for (const auto &[in, out] : {std::pair{-5, 0}, std::pair{0, 0}, std::pair{57, 57}, std::pair{140, 100}})
        EXPECT_EQ(EarsLook::percentText(EarsLook::clampPercent(in)), QStringLiteral("%1%").arg(out));
    for (const auto &[in, out] : {std::pair{0.0, 0.0}, std::pair{-0.5, 0.0}, std::pair{0.5, 0.5}, std::pair{1.0, 1.0},
                                  std::pair{3.0, 1.0}})
        EXPECT_EQ(EarsLook::clampFraction(in), out) << in;
}

TEST(EarsLookTest, ChargeGlyphColoursFillAndLabel)
{
    EXPECT_EQ(EarsLook::chargeFill(20, ChargeState::onBattery), DS::Color::error);
    EXPECT_EQ(EarsLook::chargeFill(21, ChargeState::onBattery), DS::Color::primary);
    EXPECT_EQ(EarsLook::chargeFill(5, ChargeState::charging), DS::Color::ok);
    EXPECT_EQ(EarsLook::chargeFill(5, ChargeState::held), DS::Color::error);
    EXPECT_TRUE(EarsLook::chargeShowsBolt(ChargeState::charged));
    EXPECT_FALSE(EarsLook::chargeShowsBolt(ChargeState::held));
    EXPECT_EQ(EarsLook::chargeTarget(140), 1.0);
    EXPECT_EQ(EarsLook::chargeTarget(-3), 0.0);
    EXPECT_DOUBLE_EQ(EarsLook::chargeMaskShare(0), 0.1);
    EXPECT_DOUBLE_EQ(EarsLook::chargeMaskShare(1), 0.75);
    EXPECT_EQ(EarsLook::chargeLabel(140), QStringLiteral("Battery 140 percent"));
}

TEST(EarsLookTest, MarqueeGlidesOnceWhenTheLineOverflows)
{
    EXPECT_EQ(EarsLook::marqueeScroll(240, 200, 5, false), (EarsLook::MarqueeScroll{-40, 0.6, 3.8}));
    EXPECT_FALSE(EarsLook::marqueeScroll(240, 200, 1.5, false));
    const auto short_ = EarsLook::marqueeScroll(240, 200, 1.6, false);
    ASSERT_TRUE(short_);
    EXPECT_NEAR(short_->duration, 0.4, 1e-9);
    EXPECT_FALSE(EarsLook::marqueeScroll(200, 200, 5, false));
    EXPECT_FALSE(EarsLook::marqueeScroll(240, 200, 5, true)); // snapshots stay still
}

TEST(EarsLookTest, BudsItemsByModel)
{
    using I = BudsSymbols::Item;
    const auto pro = BudsSymbols::items({80, 75, 40, std::nullopt}, QStringLiteral("airpodspro"));
    EXPECT_EQ(pro, (QList<I>{{QStringLiteral("left"), QStringLiteral("airpodpro.left"), 80},
                             {QStringLiteral("right"), QStringLiteral("airpodpro.right"), 75},
                             {QStringLiteral("case"), QStringLiteral("airpodspro.chargingcase.wireless.fill"), 40}}));
    EXPECT_EQ(BudsSymbols::spokenLabel(pro), QStringLiteral("left 80 percent, right 75 percent, case 40 percent"));
    EXPECT_EQ(BudsSymbols::items({std::nullopt, std::nullopt, std::nullopt, 55}, QStringLiteral("airpodsmax")),
              (QList<I>{{QStringLiteral("battery"), QStringLiteral("airpodsmax"), 55}}));
    EXPECT_EQ(BudsSymbols::items({70, std::nullopt, 30, 99}, QStringLiteral("studio")),
              (QList<I>{{QStringLiteral("left"), QStringLiteral("headphones"), 70},
                        {QStringLiteral("case"), QStringLiteral("airpods.chargingcase.fill"), 30}}));
    EXPECT_TRUE(BudsSymbols::items({}, QStringLiteral("airpods")).isEmpty());
    EXPECT_EQ(BudsSymbols::spokenLabel({}), QString());
    for (const auto &[level, symbol] : {std::pair{12, "battery.0percent"}, std::pair{13, "battery.25percent"},
                                        std::pair{37, "battery.25percent"}, std::pair{38, "battery.50percent"},
                                        std::pair{87, "battery.75percent"}, std::pair{88, "battery.100percent"}})
        EXPECT_EQ(BudsSymbols::batterySymbol(level), QLatin1String(symbol)) << level;
    EXPECT_EQ(BudsSymbols::rowColor(19), DS::Color::error);
    EXPECT_EQ(BudsSymbols::rowColor(20), DS::Color::primary);
}

TEST(EarsLookTest, EarsPlanPlacesOneOrTwoActivities)
{
    Activity timer;
    timer.id = QStringLiteral("timer");
    timer.moduleID = QStringLiteral("timers");
    timer.left = EarContent::symbolText(QStringLiteral("timer"), QStringLiteral("Tea"));
    timer.right = EarContent::lyric(QStringLiteral("line"), 3);
    timer.tintHex = QStringLiteral("#FF9F0A");
    Activity other;
    other.id = QStringLiteral("other");
    other.left = EarContent::symbol(QStringLiteral("wifi"));
    other.right = EarContent::text(QStringLiteral("Home"));

    const EarsPlan single = EarsPlan::make(timer, std::nullopt, 185, 80, 20, true);
    EXPECT_EQ(single.leftWidth, 80);
    EXPECT_EQ(single.gap, 185);
    EXPECT_EQ(single.rightWidth, 100);
    EXPECT_EQ(single.left, timer.single(80, 100).left);
    EXPECT_EQ(single.right, timer.single(80, 100).right);
    EXPECT_TRUE(single.hoverCard);
    EXPECT_TRUE(single.menus);
    EXPECT_EQ(single.identity, QStringLiteral("timer"));
    EXPECT_EQ(single.leftTint, DS::hex(QStringLiteral("#FF9F0A")));
    EXPECT_EQ(single.rightTint, single.leftTint);

    const EarsPlan dual = EarsPlan::make(timer, other, 185, 80, 20, true);
    EXPECT_EQ(dual.left, timer.compact());
    EXPECT_EQ(dual.right, other.compact());
    EXPECT_FALSE(dual.hoverCard);
    EXPECT_TRUE(dual.menus);
    EXPECT_EQ(dual.identity, QStringLiteral("timer|other"));
    EXPECT_EQ(dual.rightTint, dual.leftTint); // the second has no tint of its own
    other.tintHex = QStringLiteral("#30D158");
    EXPECT_EQ(EarsPlan::make(timer, other, 185, 80, 20, true).rightTint, DS::hex(QStringLiteral("#30D158")));

    const EarsPlan off = EarsPlan::make(timer, std::nullopt, 185, 80, 0, false);
    EXPECT_FALSE(off.hoverCard || off.menus);
    Activity plain = timer;
    plain.tintHex.reset();
    EXPECT_EQ(EarsPlan::make(plain, std::nullopt, 185, 80, 0, false).leftTint, QColor(Qt::white));

    EXPECT_EQ(EarMenuLook::resetTitle(EarMenuLook::leftTitle), QStringLiteral("Reset Left Ear to Default"));
    EXPECT_EQ(EarMenuLook::resetTitle(EarMenuLook::rightTitle), QStringLiteral("Reset Right Ear to Default"));

    timer.detail = QStringLiteral("  \n ");
    EXPECT_FALSE(EarCardLook::make(timer));
    timer.detail = QStringLiteral("\n Steeping \n");
    const auto card = EarCardLook::make(timer);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->footnote, QStringLiteral("Steeping"));
    timer.moduleID = QStringLiteral("no.such.module");
    EXPECT_EQ(EarCardLook::make(timer)->title, QStringLiteral("Quendle"));
}

TEST(EarsLookTest, ArtworkCacheEvictsFirstStoredFirst)
{
    ArtworkCache cache;
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (int i = 0; i < 16; ++i)
        cache.store(red, QStringLiteral("k%1").arg(i));
    EXPECT_TRUE(cache.image(QStringLiteral("k0")));
    // Storing a known key again replaces its image and keeps its place.
    QImage blue(2, 2, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    cache.store(blue, QStringLiteral("k0"));
    EXPECT_EQ(cache.image(QStringLiteral("k0"))->pixelColor(0, 0), QColor(Qt::blue));
    cache.store(red, QStringLiteral("k16"));
    EXPECT_FALSE(cache.image(QStringLiteral("k0")));
    EXPECT_TRUE(cache.image(QStringLiteral("k1")));
    EXPECT_EQ(cache.order().size(), 16);
    EXPECT_FALSE(cache.image(QStringLiteral("never")));
}

} // namespace quendle
