#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/surfaces/DSHoverSurface.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;

namespace {
struct Settle {
    Settle() { AnimationClock::shared().setManual(true); }
    void operator()() const { AnimationClock::shared().advance(5); }
};
} // namespace

TEST(HoverSurface, FillBorderAndContentFollowThePointer)
{
    Settle settle;
    auto *label = new DSLabel(QStringLiteral("x"));
    auto *reveal = new RevealOnHover(label, 0, 8);
    auto *conceal = new ConcealOnHover(new DSLabel(QStringLiteral("y")));
    auto *content = new QWidget;
    auto *l = new QVBoxLayout(content);
    l->addWidget(reveal);
    l->addWidget(conceal);
    DSHoverSurface surface(16, DS::Color::card, DS::Color::cardHover, content);
    surface.resize(200, 100);
    EXPECT_EQ(surface.currentFill(), DS::Color::card.black);
    EXPECT_DOUBLE_EQ(reveal->opacity(), 0);
    EXPECT_DOUBLE_EQ(reveal->offset(), 8);
    EXPECT_EQ(surface.highlightCentre(), QPointF(0.5, 0.5)) << "centred before the first move";

    PointerSimulation::enter(&surface, QPointF(50, 20));
    settle();
    EXPECT_TRUE(surface.isHovered());
    EXPECT_EQ(surface.currentFill(), DS::Color::cardHover.black);
    EXPECT_EQ(surface.currentStroke(), DS::Color::hoverStroke);
    EXPECT_DOUBLE_EQ(reveal->opacity(), 1);
    EXPECT_DOUBLE_EQ(reveal->offset(), 0);
    EXPECT_DOUBLE_EQ(conceal->opacity(), 0);

    PointerSimulation::leave(&surface);
    settle();
    EXPECT_EQ(surface.currentStroke(), DS::Color::cardStroke.black);
    EXPECT_DOUBLE_EQ(reveal->opacity(), 0);
    EXPECT_DOUBLE_EQ(conceal->opacity(), 1);
}

TEST(HoverSurface, PointerLightIsThrottledAndLeftOutWithReducedMotion)
{
    DSHoverSurface surface(16, DS::Color::card, DS::Color::cardHover);
    surface.resize(0, 100);
    surface.pointerAt(QPointF(10, 10), 1.000);
    surface.pointerAt(QPointF(20, 10), 1.005);
    EXPECT_EQ(surface.highlightPoint(), QPointF(10, 10)) << "5 ms later: dropped";
    surface.pointerAt(QPointF(30, 10), 1.010);
    EXPECT_EQ(surface.highlightPoint(), QPointF(30, 10)) << "10 ms later: taken";
    EXPECT_DOUBLE_EQ(surface.highlightCentre().x(), 30) << "a zero width divides by 1";
    EXPECT_TRUE(surface.showsHighlight());
    DSEnvironment::set(&surface, DSEnvironment::reduceMotion, true);
    EXPECT_FALSE(surface.showsHighlight());
}

TEST(HoverSurface, LinkedFromAboveKeepsTheRestFillButPassesHoverOn)
{
    QWidget outer;
    auto *conceal = new ConcealOnHover(new DSLabel(QStringLiteral("y")));
    auto *surface = new DSHoverSurface(16, DS::Color::card, DS::Color::cardHover, conceal, &outer);
    DSEnvironment::set(&outer, DSEnvironment::hovered, true);
    AnimationClock::shared().setManual(true);
    AnimationClock::shared().advance(5);
    EXPECT_FALSE(surface->isHovered());
    EXPECT_EQ(surface->currentFill(), DS::Color::card.black);
    EXPECT_TRUE(DSEnvironment::flag(conceal, DSEnvironment::hovered));
    EXPECT_DOUBLE_EQ(conceal->opacity(), 0);
}

TEST(WidgetCard, SizesAndPadding)
{
    EXPECT_EQ(widgetCardSize(WidgetSize::small), QSizeF(160, 96));
    EXPECT_EQ(widgetCardSize(WidgetSize::medium), QSizeF(332, 96));
    EXPECT_EQ(widgetCardSize(WidgetSize::large), QSizeF(332, 204));
    auto *content = new DSLabel(QStringLiteral("x"));
    std::unique_ptr<DSHoverSurface> card(widgetCard(content, WidgetSize::large));
    card->setAttribute(Qt::WA_DontShowOnScreen);
    card->show();
    QApplication::processEvents();
    EXPECT_EQ(card->size(), QSize(332, 204));
    EXPECT_EQ(content->mapTo(card.get(), QPoint(0, 0)), QPoint(12, 12));
}

