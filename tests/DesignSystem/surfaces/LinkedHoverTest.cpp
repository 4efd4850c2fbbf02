#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/surfaces/LinkedHoverCenter.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;

namespace {
struct Fixture {
    double now = 100;
    LinkedHoverCenter center{{QStringLiteral("servers"), QStringLiteral("ports")}, [this] { return now; }, false};
    QStringList spoken;

    Fixture()
    {
        center.announce = [this](const QString &s) { spoken << s; };
        center.registerElement(HoverElement::make("a", {"app"}, "db xcache", "servers"), QStringLiteral("App"));
        center.registerElement(HoverElement::make("b", {"db"}, "", "servers"), QStringLiteral("Postgres"));
        center.registerElement(HoverElement::make("c", {"cache"}, "", "ports"), std::nullopt);
        center.registerElement(HoverElement::make("d", {"other"}, "", "servers"), QStringLiteral("Other"));
    }
    HoverReaction r(const char *key) { return center.token(QString::fromLatin1(key))->reaction(); }
};
} // namespace

TEST(LinkedHover, SourceAfterIntentAndClearedAfterGrace)
{
    Fixture f;
    f.center.enter("a");
    f.now += 0.05;
    f.center.tick();
    EXPECT_EQ(f.r("a"), HoverReaction::none) << "not yet: the intent delay";
    f.now += 0.06;
    f.center.tick();
    EXPECT_EQ(f.r("a"), HoverReaction::linked);
    EXPECT_EQ(f.r("b"), HoverReaction::linked);
    EXPECT_EQ(f.r("c"), HoverReaction::cross);
    EXPECT_EQ(f.r("d"), HoverReaction::dimmed);
    f.center.leave("a");
    f.now += 0.1;
    f.center.tick();
    EXPECT_EQ(f.r("b"), HoverReaction::linked) << "still within the grace";
    f.now += 0.06;
    f.center.tick();
    EXPECT_EQ(f.r("a"), HoverReaction::none);
    EXPECT_EQ(f.r("d"), HoverReaction::none);
}

TEST(LinkedHover, FocusAnnouncesRelatedLabelsAtOnce)
{
    Fixture f;
    f.center.focus("a");
    EXPECT_EQ(f.r("b"), HoverReaction::linked);
    EXPECT_EQ(f.spoken, QStringList{QStringLiteral("App \u2014 related: Postgres")});
    f.center.blur("a");
    EXPECT_EQ(f.r("b"), HoverReaction::none);
    f.center.focus("c");
    EXPECT_EQ(f.spoken.size(), 1) << "an element without a label says nothing";
    f.center.focus("b");
    EXPECT_EQ(f.spoken.last(), QStringLiteral("Postgres"));
}

TEST(LinkedHover, UnregisteringTheSourceClearsEverythingAndTokensStay)
{
    Fixture f;
    f.center.focus("a");
    HoverToken *token = f.center.token("a");
    f.center.unregisterElement("a");
    EXPECT_EQ(f.r("b"), HoverReaction::none);
    EXPECT_EQ(f.center.token("a"), token);
}

TEST(LinkedHover, TimerSleepsUntilTheNextDeadlinePlusAMillisecond)
{
    double now = 5;
    LinkedHoverCenter center({}, [&] { return now; }, true);
    center.registerElement(HoverElement::make("a", {"x"}, "", std::nullopt), std::nullopt);
    EXPECT_FALSE(center.timerInterval());
    center.enter("a");
    ASSERT_TRUE(center.timerInterval());
    EXPECT_GE(*center.timerInterval(), 100);
    EXPECT_LE(*center.timerInterval(), 101);
    now = 7; // a deadline already past sleeps one millisecond
    center.registerElement(HoverElement::make("b", {"y"}, "", std::nullopt), std::nullopt);
    EXPECT_EQ(center.timerInterval(), 1);
}

TEST(LinkedHover, HostDrawsTheReactionAndFeedsThePointer)
{
    AnimationClock::shared().setManual(true);
    double now = 0;
    LinkedHoverCenter center({QStringLiteral("rows")}, [&] { return now; }, false);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *a = new LinkedHoverHost(new DSLabel("A"), "a", {"a"}, "b", QStringLiteral("rows"), std::nullopt, 8);
    auto *b = new LinkedHoverHost(new DSLabel("B"), "b", {"b"}, "", QStringLiteral("rows"), std::nullopt, 8);
    auto *c = new LinkedHoverHost(new DSLabel("C"), "c", {"c"}, "", QStringLiteral("rows"), std::nullopt, 8);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(c);
    EXPECT_EQ(a->center(), nullptr) << "without a centre it is plain content";
    DSEnvironment::set(&window, DSEnvironment::linkedHover, QVariant::fromValue<QObject *>(&center));
    ASSERT_EQ(a->center(), &center);
    PointerSimulation::enter(a);
    now = 0.2;
    center.tick();
    AnimationClock::shared().advance(2);
    EXPECT_EQ(b->reaction(), HoverReaction::linked);
    EXPECT_DOUBLE_EQ(b->linkedAmount(), 0.5);
    EXPECT_TRUE(DSEnvironment::flag(b, DSEnvironment::hovered));
    EXPECT_EQ(c->reaction(), HoverReaction::dimmed);
    EXPECT_NEAR(c->opacity(), 0.92, 1e-9);
    PointerSimulation::leave(a);
    now = 1;
    center.tick();
    AnimationClock::shared().advance(2);
    EXPECT_DOUBLE_EQ(b->linkedAmount(), 0);
    EXPECT_DOUBLE_EQ(c->opacity(), 1);
}
