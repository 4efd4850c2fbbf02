#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/DSSlider.h"
#include "DesignSystem/forms/DSStepper.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;
namespace G = SliderGeometry;

namespace {
void accessibilityAction(QWidget *widget, const QString &action)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(action);
}

QString accessibilityValue(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Value) : QString();
}
} // namespace

TEST(DSStepper, ButtonsColumnAndAdjustment)
{
    int minus = 0, plus = 0;
    DSStepper stepper(QStringLiteral("25"), QStringLiteral("minutes"), true, false, [&] { ++minus; }, [&] { ++plus; });
    EXPECT_EQ(stepper.minusButton()->symbol(), QStringLiteral("minus"));
    EXPECT_EQ(stepper.minusButton()->toolTip(), QStringLiteral("Less"));
    EXPECT_EQ(stepper.plusButton()->toolTip(), QStringLiteral("More"));
    EXPECT_TRUE(stepper.minusButton()->isEnabled());
    EXPECT_FALSE(stepper.plusButton()->isEnabled());
    EXPECT_EQ(stepper.valueText()->text(), QStringLiteral("25"));
    ASSERT_NE(stepper.captionText(), nullptr);
    EXPECT_EQ(stepper.captionText()->color(), DS::Color::secondary);
    stepper.minusButton()->click();
    EXPECT_EQ(minus, 1);
    // The screen reader's increment runs onPlus although the button is disabled.
    accessibilityAction(&stepper, QAccessibleActionInterface::increaseAction());
    accessibilityAction(&stepper, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(plus, 1);
    EXPECT_EQ(minus, 2);

    // A new value rolls in on the animation clock; the same value changes nothing.
    AnimationClock::shared().setManual(true);
    stepper.setValue(QStringLiteral("26"));
    EXPECT_TRUE(stepper.valueText()->isRolling());
    EXPECT_EQ(stepper.valueText()->previousText(), QStringLiteral("25"));
    EXPECT_EQ(stepper.accessibleName(), QStringLiteral("26, minutes"));
    AnimationClock::shared().advance(1);
    EXPECT_FALSE(stepper.valueText()->isRolling());
    EXPECT_EQ(stepper.valueText()->text(), QStringLiteral("26"));
    stepper.setValue(QStringLiteral("26"));
    EXPECT_FALSE(stepper.valueText()->isRolling());
    AnimationClock::shared().setManual(false);

    DSStepper bare(QStringLiteral("1"), std::nullopt, true, true, {}, {});
    bare.resize(bare.sizeHint());
    EXPECT_EQ(bare.captionText(), nullptr);
    EXPECT_GE(bare.valueColumn()->minimumWidth(), 56);
    EXPECT_GE(bare.sizeHint().width(), 28 + 8 + 56 + 8 + 28);
}

TEST(SliderGeometry, Rules)
{
    EXPECT_DOUBLE_EQ(G::fraction(0.5, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(G::fraction(1.5, 0, 1), 1);
    EXPECT_DOUBLE_EQ(G::fraction(-1, 0, 1), 0);
    EXPECT_DOUBLE_EQ(G::fillWidth(200, 0), 4);
    EXPECT_DOUBLE_EQ(G::fillWidth(200, 1), 200);
    EXPECT_DOUBLE_EQ(G::knobOffset(0, 200), -6);
    EXPECT_DOUBLE_EQ(G::tickOffset(100, 0, 200, 300), 149.5);
    // Zero-width range: nothing divides by zero, a drag writes the single value.
    EXPECT_DOUBLE_EQ(G::fraction(3, 3, 3), 0);
    EXPECT_DOUBLE_EQ(G::valueAt(50, 100, 3, 3, std::nullopt), 3);

    struct Case {
        double x;
        std::optional<double> step;
        double expected;
    };
    for (const Case &c : {Case{40, 0.25, 0.5}, Case{37, 0.25, 0.25}, Case{37, std::nullopt, 0.37}, Case{-20, std::nullopt, 0},
                          Case{140, std::nullopt, 1}, Case{50, 0.0, 0.5}})
        EXPECT_NEAR(G::valueAt(c.x, 100, 0, 1, c.step), c.expected, 1e-12) << c.x;
    // Snapping counts from zero, not from the lower end, then holds in the range.
    EXPECT_DOUBLE_EQ(G::valueAt(0, 100, 0.3, 1.3, 1.0), 0.3);
    EXPECT_DOUBLE_EQ(G::valueAt(100, 100, 0.3, 1.3, 1.0), 1.0);

    EXPECT_EQ(G::spokenValue(1.5, 0, 1), QStringLiteral("150 percent"));
    EXPECT_EQ(G::spokenValue(0.125, 0, 1), QStringLiteral("13 percent"));
    EXPECT_DOUBLE_EQ(G::adjusted(0.5, 0, 1, std::nullopt, +1), 0.55);
    EXPECT_DOUBLE_EQ(G::adjusted(0.9, 0, 1, 0.25, +1), 1);
    EXPECT_DOUBLE_EQ(G::adjusted(0.1, 0, 1, 0.25, -1), 0);
}

TEST(DSSlider, DragWritesAndEndsOnce)
{
    AnimationClock::shared().setManual(true);
    int ended = 0;
    QList<double> written;
    QWidget root;
    auto *slider = new DSSlider(0, 0, 1, 0.25, DS::Color::ok, std::nullopt, [&] { ++ended; }, &root);
    QObject::connect(slider, &DSSlider::valueChanged, [&](double v) { written << v; });
    slider->setGeometry(0, 0, 200, 20);
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.show();

    // At the lower end: a 4-point stub and the knob centred on the left edge.
    EXPECT_EQ(slider->fillRect(), QRectF(0, 8, 4, 4));
    EXPECT_DOUBLE_EQ(slider->knobRect().center().x(), 0);
    EXPECT_DOUBLE_EQ(slider->knobOpacity(), 0);

    // A click without movement sets the value at the click and ends once.
    PointerSimulation::click(slider, QPointF(80, 10));
    EXPECT_EQ(written, (QList<double>{0.5}));
    EXPECT_EQ(ended, 1);
    PointerSimulation::press(slider, QPointF(80, 10));
    PointerSimulation::move(slider, QPointF(80, 10));
    EXPECT_TRUE(slider->isDragging());
    EXPECT_DOUBLE_EQ(slider->knobOpacity(), 1);
    PointerSimulation::move(slider, QPointF(300, 10));
    PointerSimulation::release(slider, QPointF(300, 10));
    EXPECT_EQ(written, (QList<double>{0.5, 0.5, 0.5, 1.0})); // equal values are written too
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(slider->isDragging());
    EXPECT_EQ(slider->fillRect().width(), 200);

    // Accessibility adjusts by the step, never ends an edit.
    EXPECT_EQ(accessibilityValue(slider), QStringLiteral("100 percent"));
    accessibilityAction(slider, QAccessibleActionInterface::decreaseAction());
    EXPECT_DOUBLE_EQ(slider->value(), 0.75);
    EXPECT_EQ(ended, 2);
    AnimationClock::shared().setManual(false);
}

TEST(DSSlider, KnobShowsOnHoverOrWithReducedMotion)
{
    AnimationClock::shared().setManual(true);
    QWidget root;
    auto *slider = new DSSlider(130, 0, 200, std::nullopt, DS::Color::ok, 100.0, {}, &root);
    slider->setGeometry(0, 0, 300, 20);
    EXPECT_EQ(slider->tickRect(), QRectF(149.5, 5, 1, 10));
    EXPECT_DOUBLE_EQ(slider->knobOpacity(), 0);
    PointerSimulation::enter(slider, QPointF(10, 10));
    AnimationClock::shared().advance(1);
    EXPECT_DOUBLE_EQ(slider->knobOpacity(), 1);
    PointerSimulation::leave(slider);
    AnimationClock::shared().advance(1);
    EXPECT_DOUBLE_EQ(slider->knobOpacity(), 0);
    DSEnvironment::set(&root, DSEnvironment::reduceMotion, true);
    EXPECT_DOUBLE_EQ(slider->knobOpacity(), 1);
    AnimationClock::shared().setManual(false);
}
