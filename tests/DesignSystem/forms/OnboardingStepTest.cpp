#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/DSOnboardingStep.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/tokens/DSChrome.h"

using namespace quendle;

namespace {
struct Step {
    int primary = 0, secondary = 0, skip = 0;
    DSOnboardingStep *step;

    Step(int index, int count, bool primaryEnabled, std::optional<QString> secondaryTitle, bool withSkip)
    {
        DSOnboardingStep::Actions actions{[this] { ++primary; }, [this] { ++secondary; },
                                          withSkip ? std::function<void()>([this] { ++skip; }) : nullptr};
        step = new DSOnboardingStep(index, count, QStringLiteral("Welcome"), QStringLiteral("A companion for the notch."),
                                    QStringLiteral("Continue"), primaryEnabled, secondaryTitle, actions, new QWidget);
        step->setAttribute(Qt::WA_DontShowOnScreen);
        step->resize(620, 460);
        step->show();
        QApplication::processEvents();
    }
    ~Step() { delete step; }

    void pressReturn()
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(step, &e);
    }
};
} // namespace

TEST(StepDots, DoneCurrentAndToCome)
{
    StepDots first(0, 7);
    const auto dots = first.dots();
    ASSERT_EQ(dots.size(), 7);
    EXPECT_EQ(dots[0].rect, QRectF(0, 0, 24, 8));
    EXPECT_EQ(dots[0].color, DS::Chrome::accent());
    EXPECT_EQ(dots[1].rect, QRectF(32, 0, 8, 8));
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(dots[i].color, DS::Chrome::tertiaryLabel());
        EXPECT_EQ(dots[i].opacity, 1);
    }
    EXPECT_EQ(first.accessibleName(), QStringLiteral("Step 1 of 7"));
    EXPECT_EQ(first.sizeHint(), QSize(24 + 6 * (8 + 8), 8));

    StepDots last(6, 7);
    const auto lastDots = last.dots();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lastDots[i].color, DS::Chrome::accent());
        EXPECT_EQ(lastDots[i].opacity, 0.55);
    }
    EXPECT_EQ(lastDots[6].rect.width(), 24);
    EXPECT_EQ(last.accessibleName(), QStringLiteral("Step 7 of 7"));

    StepDots none(0, 0);
    EXPECT_TRUE(none.dots().isEmpty());
    EXPECT_EQ(none.sizeHint(), QSize(0, 8));
}

TEST(DSOnboardingStep, LayoutAndButtons)
{
    Step s(0, 7, true, std::nullopt, false);
    // Dots 24 below the top, centred; titles 16 under them.
    EXPECT_EQ(s.step->stepDots()->y(), 24);
    EXPECT_NEAR(s.step->stepDots()->geometry().center().x(), 310, 1);
    EXPECT_EQ(s.step->titleText()->y(), 24 + 8 + 16);
    EXPECT_EQ(s.step->titleText()->text(), QStringLiteral("Welcome"));
    EXPECT_EQ(s.step->titleText()->font(), DS::Chrome::Font::hero());
    EXPECT_EQ(s.step->subtitleText()->y(), s.step->titleText()->geometry().bottom() + 1 + 8);
    // The content takes what is left, inset by 24 on every side.
    QWidget *content = s.step->content();
    EXPECT_EQ(content->x(), 24);
    EXPECT_EQ(content->width(), 620 - 48);
    EXPECT_EQ(content->y(), s.step->subtitleText()->geometry().bottom() + 1 + 24);
    EXPECT_EQ(content->geometry().bottom() + 1 + 24, s.step->primaryButton()->y());
    // No skip and no secondary: the primary alone at the trailing edge, 24 from the sides and bottom.
    EXPECT_EQ(s.step->skipButton(), nullptr);
    EXPECT_EQ(s.step->secondaryButton(), nullptr);
    ChromeButton *primary = s.step->primaryButton();
    EXPECT_EQ(primary->geometry().right() + 1, 620 - 24);
    EXPECT_EQ(primary->geometry().bottom() + 1, 460 - 24);
    EXPECT_GE(primary->width(), 88 + 2 * ChromeButton::padding);
    EXPECT_EQ(primary->kind(), ChromeButton::Kind::prominent);
    s.pressReturn();
    EXPECT_EQ(s.primary, 1);
}

TEST(DSOnboardingStep, SkipSecondaryAndDisabledPrimary)
{
    Step s(2, 7, false, QStringLiteral("Back"), true);
    ASSERT_NE(s.step->skipButton(), nullptr);
    EXPECT_EQ(s.step->skipButton()->title(), QStringLiteral("Skip setup"));
    EXPECT_EQ(s.step->skipButton()->kind(), ChromeButton::Kind::link);
    EXPECT_EQ(s.step->skipButton()->x(), 24);
    ASSERT_NE(s.step->secondaryButton(), nullptr);
    EXPECT_EQ(s.step->secondaryButton()->title(), QStringLiteral("Back"));
    EXPECT_EQ(s.step->secondaryButton()->geometry().right() + 1 + 12, s.step->primaryButton()->x());
    s.step->skipButton()->click();
    s.step->secondaryButton()->click();
    EXPECT_EQ(s.skip, 1);
    EXPECT_EQ(s.secondary, 1);
    // Disabled: neither a click nor Return runs the primary action.
    EXPECT_FALSE(s.step->primaryButton()->isEnabled());
    s.step->primaryButton()->click();
    s.pressReturn();
    EXPECT_EQ(s.primary, 0);
}
