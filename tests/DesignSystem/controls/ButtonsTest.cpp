#include <gtest/gtest.h>

#include <QApplication>

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;
using K = DSPressStyle::Kind;

TEST(PressStyle, MeasuresByHeight)
{
    struct Case {
        DSPressStyle style;
        double font, padding, radius;
    };
    const Case cases[] = {
        {DSPressStyle::of(K::secondary, 24, false), 12, 10, 12},
        {DSPressStyle::of(K::secondary, 24, false, true), 12, 8, 12},
        {DSPressStyle::of(K::secondary, 28, false), 13, 12, 14},
        {DSPressStyle::of(K::secondary, 28, false, true), 13, 12, 14},
        {DSPressStyle::of(K::secondary, 32, false), 13, 12, 12},
        {DSPressStyle::of(K::secondary, 40, false), 13, 12, 12},
        {DSPressStyle::of(K::plain, 24, false), 12, 4, 12},
        {DSPressStyle::of(K::card, 40, false), 13, 0, 12},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.style.font().size, c.font);
        EXPECT_EQ(c.style.horizontalPadding(), c.padding);
        EXPECT_EQ(c.style.cornerRadius(), c.radius);
    }
    EXPECT_EQ(DSPressStyle::of(K::plain, 28, false).hoverBrightness(), 0);
    EXPECT_EQ(DSPressStyle::of(K::card, 28, false).hoverBrightness(), 0.06);
    EXPECT_EQ(DSPressStyle::of(K::card, 28, false).fill(true).alpha(), 0);
    EXPECT_EQ(DSPressStyle::of(K::chip, 28, false).fill(true), DS::Color::controlHover);
    EXPECT_TRUE(DSPressStyle::of(K::secondary, 28, false).border().has_value());
    EXPECT_FALSE(DSPressStyle::of(K::chip, 28, false).border().has_value());
}

TEST(PressStyle, LabelContrastsWithTheTint)
{
    EXPECT_EQ(DSPressStyle::contrastingLabel(Qt::white), QColor(Qt::black));
    EXPECT_EQ(DSPressStyle::contrastingLabel(Qt::black), QColor(Qt::white));
    EXPECT_EQ(DSPressStyle::contrastingLabel(DS::Color::ok), QColor(Qt::black));
    EXPECT_EQ(DSPressStyle::contrastingLabel(DS::hex(QStringLiteral("#1C1C1E"))), QColor(Qt::white));
    EXPECT_EQ(DSPressStyle::contrastingLabel(QColor()), QColor(Qt::white));
}

TEST(Buttons, ButtonGeometryAndLabels)
{
    int clicks = 0;
    DSButton titleOnly(QStringLiteral("Details"), std::nullopt, DSPressStyle::of(K::secondary, 28, false), [&] { ++clicks; });
    EXPECT_EQ(titleOnly.sizeHint().height(), 28);
    EXPECT_TRUE(titleOnly.symbolRect().isEmpty());
    EXPECT_EQ(titleOnly.toolTip(), QStringLiteral("Details"));
    EXPECT_EQ(titleOnly.accessibleName(), QStringLiteral("Details"));
    DSButton withSymbol(QStringLiteral("Details"), QStringLiteral("plus"), DSPressStyle::of(K::secondary, 28, false), {});
    EXPECT_GT(withSymbol.sizeHint().width(), titleOnly.sizeHint().width());
    withSymbol.resize(withSymbol.sizeHint());
    EXPECT_NEAR(withSymbol.symbolRect().left(), 12, 0.6);
    EXPECT_LT(withSymbol.symbolRect().right(), withSymbol.titleRect().left());

    titleOnly.resize(titleOnly.sizeHint());
    PointerSimulation::click(&titleOnly, QPointF(1, 1)); // a transparent corner still counts
    EXPECT_EQ(clicks, 1);
}

TEST(Buttons, PressHoverAndDisabledLooks)
{
    AnimationClock::shared().setManual(true);
    QWidget root;
    auto *button = new DSButton(QStringLiteral("Go"), std::nullopt, DSPressStyle::of(K::chip, 28, false), {}, &root);
    button->resize(button->sizeHint());
    PointerSimulation::enter(button);
    AnimationClock::shared().advance(2);
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(button->currentFill().rgb(), DS::brighter(DS::Color::controlHover, 0.06).rgb());
    PointerSimulation::press(button, QPointF(5, 5));
    AnimationClock::shared().advance(2);
    EXPECT_NEAR(button->currentScale(), 0.96, 1e-9);
    EXPECT_NEAR(button->currentOpacity(), 0.85, 1e-9);
    DSEnvironment::set(&root, DSEnvironment::reduceMotion, true);
    EXPECT_DOUBLE_EQ(button->currentScale(), 1);
    EXPECT_NEAR(button->currentOpacity(), 0.85, 1e-9);
    PointerSimulation::release(button, QPointF(5, 5));
    AnimationClock::shared().advance(2);
    EXPECT_DOUBLE_EQ(button->currentOpacity(), 1);
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->currentOpacity(), 0.35);
}

TEST(Buttons, IconButton)
{
    int clicks = 0;
    DSIconButton small(QStringLiteral("xmark"), QStringLiteral("Close"), false, 24, [&] { ++clicks; });
    DSIconButton regular(QStringLiteral("xmark"), QStringLiteral("Close"), false, 28, {});
    DSIconButton destructive(QStringLiteral("trash"), QStringLiteral("Delete"), true, 28, {});
    EXPECT_EQ(small.size(), QSize(24, 24));
    EXPECT_NEAR(DS::designSize(small.symbolFont()), 11, 0.01);
    EXPECT_NEAR(DS::designSize(regular.symbolFont()), 13, 0.01);
    EXPECT_EQ(small.accessibleName(), QStringLiteral("Close"));
    EXPECT_EQ(small.toolTip(), QStringLiteral("Close"));
    PointerSimulation::enter(&destructive);
    EXPECT_EQ(destructive.circleFill(), DS::Color::errorFill);
    EXPECT_EQ(destructive.symbolColor(), DS::Color::errorLabel);
    PointerSimulation::enter(&regular);
    EXPECT_EQ(regular.circleFill(), DS::Color::controlHover);
    // Only the circle takes clicks, not the square's corner.
    PointerSimulation::click(&small, QPointF(1, 1));
    EXPECT_EQ(clicks, 0);
    PointerSimulation::click(&small);
    EXPECT_EQ(clicks, 1);
}
