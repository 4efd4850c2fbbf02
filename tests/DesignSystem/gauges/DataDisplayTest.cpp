#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/forms/DSAccessibility.h"
#include "DesignSystem/gauges/DataDisplay.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

using namespace quendle;

namespace {
void layOut(QWidget &w, QSize size = {})
{
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.resize(size.isEmpty() ? w.sizeHint() : size);
    w.show();
    QApplication::processEvents();
}
} // namespace

TEST(DataDisplay, PercentagesClampAndRoundHalvesAway)
{
    struct Case {
        double value;
        int percent;
    };
    for (const Case c : {Case{1.7, 100}, Case{-0.2, 0}, Case{0.125, 13}, Case{0.004, 0}, Case{0.005, 1},
                         Case{std::nan(""), 0}, Case{1, 100}})
        EXPECT_EQ(DataDisplay::percent(c.value), c.percent) << c.value;
}

TEST(DataDisplay, RingGaugeMeasuresByItsSize)
{
    RingGauge large(0.125, QStringLiteral("cpu"), DS::Color::ok, 44);
    EXPECT_EQ(large.lineWidth(), 4);
    EXPECT_EQ(DS::designSize(large.percentFont()), 11);
    EXPECT_EQ(large.percentText(), QStringLiteral("13%"));
    EXPECT_EQ(large.captionText(), QStringLiteral("CPU"));
    EXPECT_EQ(large.accessibleName(), QStringLiteral("cpu"));
    EXPECT_EQ(large.accessibleDescription(), QStringLiteral("13 percent"));
    layOut(large);
    EXPECT_EQ(large.ringRect().size(), QSizeF(44, 44));
    EXPECT_EQ(large.captionRect().top(), 46);
    EXPECT_NEAR(large.captionRect().center().x(), large.ringRect().center().x(), 0.5);

    RingGauge small(1.7, QStringLiteral("mem"), DS::Color::ok, 43.9);
    EXPECT_EQ(small.lineWidth(), 3);
    EXPECT_EQ(DS::designSize(small.percentFont()), 9);
    EXPECT_EQ(small.percentText(), QStringLiteral("100%"));
    EXPECT_EQ(small.presentedFraction(), 1);
    EXPECT_EQ(RingGauge(-0.2, {}, Qt::red, 30).presentedFraction(), 0);
}

TEST(DataDisplay, RingGaugeArcFollowsLiveChanges)
{
    AnimationClock::shared().setManual(true);
    RingGauge ring(0.2, QStringLiteral("disk"), DS::Color::ok, 44);
    ring.setValue(0.5); // the first change always animates
    EXPECT_TRUE(ring.isAnimating());
    EXPECT_NEAR(ring.presentedFraction(), 0.2, 1e-9);
    AnimationClock::shared().advance(2);
    EXPECT_EQ(ring.presentedFraction(), 0.5);
    EXPECT_EQ(ring.accessibleDescription(), QStringLiteral("50 percent"));

    ring.setValue(0.52); // below the threshold: at once
    EXPECT_FALSE(ring.isAnimating());
    EXPECT_EQ(ring.presentedFraction(), 0.52);

    QWidget reduced;
    DSEnvironment::set(&reduced, DSEnvironment::reduceMotion, true);
    auto *still = new RingGauge(0.2, QStringLiteral("disk"), DS::Color::ok, 44, &reduced);
    still->setValue(0.9);
    EXPECT_FALSE(still->isAnimating());
    EXPECT_EQ(still->presentedFraction(), 0.9);
}

TEST(DataDisplay, LinearMeterBarAndHeader)
{
    LinearMeter empty(QStringLiteral("Swap"), 0, std::nullopt, DS::Color::info);
    layOut(empty, QSize(200, empty.sizeHint().height()));
    EXPECT_EQ(empty.fillRect(), QRectF(0, empty.barRect().top(), 4, 4)); // a dot at the leading end
    EXPECT_TRUE(empty.noteRect().isNull());
    EXPECT_EQ(empty.percentText(), QStringLiteral("  0%"));
    EXPECT_EQ(empty.barRect().bottom(), empty.height());

    LinearMeter half(QStringLiteral("Memory"), 0.5, QStringLiteral("8 of 16 GB"), DS::Color::info);
    layOut(half, QSize(200, half.sizeHint().height()));
    EXPECT_EQ(half.fillRect().width(), 100);
    EXPECT_EQ(half.barRect().width(), 200);
    EXPECT_NEAR(half.noteRect().right(), 200, 1e-9);
    EXPECT_EQ(half.percentRect().left(), half.labelRect().right());
    EXPECT_EQ(half.accessibleDescription(), QStringLiteral("50 percent"));
}

TEST(DataDisplay, KeyValueRowsCardLabelAndLegend)
{
    KeyValueList list({{QStringLiteral("Port"), QStringLiteral("5173")}, {QStringLiteral("Port"), QStringLiteral("5174")}});
    layOut(list, QSize(200, int(KeyValueList::height(2))));
    ASSERT_EQ(list.rowViews().size(), 2);
    EXPECT_EQ(list.rowViews()[1]->accessibleName(), QStringLiteral("Port 5174"));
    EXPECT_EQ(list.rowViews()[1]->y() - list.rowViews()[0]->geometry().bottom() - 1, 8);
    const auto line = KeyValueList::line(list.rows()[0], QRectF(0, 0, 200, KeyValueList::rowHeight()));
    EXPECT_NEAR(line.value.right(), 200, 1e-9);
    EXPECT_EQ(line.label.left(), 0);
    EXPECT_EQ(line.shownLabel, QStringLiteral("Port"));

    CardLabel plain(QStringLiteral("A rather long section heading that will not fit"), std::nullopt, DS::Color::ok);
    EXPECT_EQ(plain.symbolView(), nullptr);
    layOut(plain, QSize(120, plain.sizeHint().height()));
    EXPECT_TRUE(plain.textView()->shownText().endsWith(QStringLiteral("…")));
    EXPECT_EQ(plain.textView()->color(), DS::Color::secondary);
    QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(&plain);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    CardLabel withSymbol(QStringLiteral("Usage"), QStringLiteral("bolt.fill"), DS::Color::warn);
    ASSERT_NE(withSymbol.symbolView(), nullptr);
    EXPECT_EQ(withSymbol.symbolView()->color(), DS::Color::warn);

    HeatLegend none({});
    EXPECT_TRUE(DSAccessibility::isHidden(&none));
    // Without colours there is nothing to key: no "Less More" on its own.
    EXPECT_TRUE(none.squareRects().isEmpty());
    EXPECT_EQ(none.sizeHint(), QSize(0, 0));
    HeatLegend five({Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta});
    layOut(five);
    const auto squares = five.squareRects();
    ASSERT_EQ(squares.size(), 5);
    EXPECT_EQ(squares[0].size(), QSizeF(10, 10));
    EXPECT_NEAR(squares[0].left(), five.lessRect().right() + 3, 1e-9);
    EXPECT_NEAR(five.moreRect().left(), squares[4].right() + 3, 1e-9);
}
