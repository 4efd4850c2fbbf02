#include "Wembrel/navigation/HeroMatch.h"
#include "Wembrel/navigation/NavEnvironment.h"
#include "Wembrel/navigation/NavReport.h"
#include "Wembrel/navigation/NavScreen.h"
#include "Wembrel/navigation/NavStack.h"
#include "Wembrel/navigation/NavTransformEffect.h"

#include "FakeNavSource.h"

#include <QAccessible>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

// A panel holding one registry and one stack whose screens are plain widgets.
struct Panel {
    FakeNavSource source;
    QWidget root;
    std::shared_ptr<NavRegistry> registry = std::make_shared<NavRegistry>();
    NavStack *stack;

    Panel()
    {
        root.resize(600, 400);
        NavEnvironment::setRegistry(&root, registry);
        stack = new NavStack(&source, &root);
        stack->setGeometry(0, 0, 600, 400);
        stack->setContent([](const QString &key) {
            auto *w = new QWidget;
            w->setObjectName(key);
            return w;
        });
        stack->setKey("list");
        root.show();
    }

    NavScreenRef ref(const QString &key) const { return {stack->stackID(), key}; }
};

NavSpec push(bool reverse = false)
{
    NavSpec s;
    s.pattern = NavPattern::push;
    s.reverse = reverse;
    return s;
}

} // namespace

TEST(NavStack, ShowsTwoScreensOnlyWhileANavigationIsInFlight)
{
    Panel p;
    EXPECT_EQ(p.stack->shownKeys(), QStringList{"list"});
    EXPECT_FALSE(p.stack->screen("list")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(p.registry->screenRect(p.ref("list")), QRectF(0, 0, 600, 400));

    // At rest a key change swaps the screen at once.
    p.stack->setKey("other");
    EXPECT_EQ(p.stack->shownKeys(), QStringList{"other"});
    EXPECT_FALSE(p.registry->screenRect(p.ref("list")));

    p.source.begin(push());
    p.stack->setKey("detail");
    EXPECT_EQ(p.stack->shownKeys(), (QStringList{"other", "detail"}));
    // Only the current screen takes hits; the inner one is drawn above.
    EXPECT_TRUE(p.stack->screen("other")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(p.stack->screen("detail")->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QObjectList children = p.stack->children();
    EXPECT_GT(children.indexOf(p.stack->screen("detail")), children.indexOf(p.stack->screen("other")));

    // Each screen sees its flight.
    const auto outer = NavEnvironment::flight(p.stack->screen("other")->content());
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->role, NavRole::outer);
    EXPECT_EQ(outer->revealing, NavRole::inner);
    EXPECT_EQ(outer->inner, p.ref("detail"));

    p.source.setProgress(0.5);
    EXPECT_EQ(NavEnvironment::flight(p.stack->screen("detail"))->progress, 0.5);
    const auto look = p.stack->lookOf("detail").look;
    EXPECT_EQ(look, NavMotion::look(NavPattern::push, NavRole::inner, 0.5, false, 1, NavRole::inner));
    auto *effect = qobject_cast<NavTransformEffect *>(p.stack->screen("detail")->graphicsEffect());
    if (look != NavLook::identity()) {
        ASSERT_TRUE(effect);
        EXPECT_DOUBLE_EQ(effect->lookOpacity(), std::max(look.opacity, 0.004));
    }

    p.source.settle();
    EXPECT_EQ(p.stack->shownKeys(), QStringList{"detail"});
    EXPECT_FALSE(p.registry->screenRect(p.ref("other")));
    EXPECT_FALSE(NavEnvironment::flight(p.stack->screen("detail")));
    EXPECT_EQ(p.stack->screen("detail")->graphicsEffect(), nullptr);
}

TEST(NavStack, OnlyTheCurrentScreenIsSeenByScreenReaders)
{
    Panel p;
    auto reads = [&](const QString &key) {
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(p.stack->screen(key));
        return screen && !screen->state().invisible && screen->childCount() == 1;
    };
    EXPECT_TRUE(reads("list"));

    p.source.begin(push());
    p.stack->setKey("detail");
    EXPECT_FALSE(reads("list")); // drawn, but its content is out of the reader's tree
    EXPECT_TRUE(p.stack->screen("list")->isAccessibilityHidden());
    EXPECT_TRUE(reads("detail"));

    // Reversed half-way: the outer screen is current again, the inner one is hidden.
    p.source.setProgress(0.5);
    p.stack->setKey("list");
    EXPECT_EQ(p.stack->shownKeys(), (QStringList{"list", "detail"}));
    EXPECT_TRUE(reads("list"));
    EXPECT_FALSE(reads("detail"));

    p.source.settle();
    EXPECT_EQ(p.stack->shownKeys(), QStringList{"list"});
    EXPECT_TRUE(reads("list"));
}

TEST(NavStack, ALookThatVanishesStaysFaintlyDrawn)
{
    Panel p;
    NavSpec spec = push();
    spec.reduce = true; // a cross-fade: the outer screen reaches opacity 0
    p.source.begin(spec);
    p.stack->setKey("detail");
    p.source.setProgress(1);
    EXPECT_EQ(NavMotion::look(NavPattern::push, NavRole::outer, 1, true, 1, NavRole::inner).opacity, 0);
    EXPECT_DOUBLE_EQ(p.stack->lookOf("list").look.opacity, 0.004);
}

TEST(NavStack, SizesScreensByKeyWhenAsked)
{
    Panel p;
    p.stack->setWidthFor([](const QString &key) { return key == "list" ? 300.0 : 500.0; });
    p.stack->setHeightFor([](const QString &) { return 120.0; });
    EXPECT_EQ(p.stack->screen("list")->geometry(), QRect(150, 0, 300, 120));
    EXPECT_EQ(p.registry->screenRect(p.ref("list")), QRectF(150, 0, 300, 120));
}

TEST(NavStack, DrawsTheContainerFillOnlyWithBothRectangles)
{
    Panel p;
    auto *card = new QWidget(p.stack->screen("list")->content());
    card->setGeometry(20, 40, 100, 60);
    NavContainerMark::attach(card, QString("clip"), 12);
    card->show();

    NavSpec spec;
    spec.pattern = NavPattern::container;
    spec.owner = "clip";
    p.source.begin(spec);
    p.stack->setKey("detail");
    p.source.setProgress(0.5);
    // The destination falls back to the inner screen's own frame.
    const auto fill = p.stack->fill();
    ASSERT_TRUE(fill.has_value() || NavMotion::fillOpacity(0.5, false, true) <= 0.001);
    if (fill) {
        EXPECT_EQ(fill->rect, NavMotion::containerRect(QRectF(20, 40, 100, 60), QRectF(0, 0, 600, 400), 0.5));
        EXPECT_DOUBLE_EQ(fill->radius, 12 + (16 - 12) * 0.5);
    }
    // The outer screen scales about the tapped card once its frame is known.
    const auto anchor = p.stack->lookOf("list").anchor;
    EXPECT_DOUBLE_EQ(anchor.x(), 70.0 / 600);
    EXPECT_DOUBLE_EQ(anchor.y(), 70.0 / 400);

    // Reduced motion never fills.
    p.source.settle();
    spec.reduce = true;
    p.source.begin(spec);
    p.stack->setKey("list");
    p.source.setProgress(0.5);
    EXPECT_FALSE(p.stack->fill());
}

TEST(NavStack, NestedStacksListTheOuterScreenFirstAndPassTheFlightThrough)
{
    Panel p;
    FakeNavSource innerSource;
    auto *inner = new NavStack(&innerSource, p.stack->screen("list")->content());
    inner->setGeometry(0, 0, 300, 200);
    inner->setContent([](const QString &) { return new QWidget; });
    inner->setKey("a");
    inner->show();
    const QList<NavScreenRef> expected{p.ref("list"), NavScreenRef{inner->stackID(), "a"}};
    EXPECT_EQ(NavEnvironment::screens(inner->screen("a")->content()), expected);

    p.source.begin(push(true));
    p.stack->setKey("detail"); // reversed: "detail" is the outer screen now
    const auto passed = NavEnvironment::flight(inner->screen("a")->content());
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->role, NavRole::inner);
    EXPECT_EQ(passed->revealing, NavRole::outer);
}

TEST(NavReport, ReportsRoundedFramesIntoItsScreensAndWithdrawsThem)
{
    Panel p;
    QWidget *content = p.stack->screen("list")->content();
    auto *box = new QWidget(content);
    box->setGeometry(10, 20, 30, 40);
    box->show();
    NavReport *report = NavReport::attach(box, QString("m.box"), {QRectF(), 4, std::nullopt, QPointF(0, 0)});
    const auto entry = p.registry->entry("m.box", p.ref("list"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->rect, QRectF(10, 20, 30, 40));
    EXPECT_EQ(entry->radius, 4);

    box->move(15, 25);
    EXPECT_EQ(p.registry->entry("m.box", p.ref("list"))->rect, QRectF(15, 25, 30, 40));
    EXPECT_EQ(report->refs(), QList<NavScreenRef>{p.ref("list")});

    box->hide();
    EXPECT_FALSE(p.registry->entry("m.box", p.ref("list")));

    // Without an id, or outside any registry, nothing is reported.
    auto *anonymous = new QWidget(content);
    NavReport::attach(anonymous, std::nullopt, {});
    QWidget loose;
    NavReport *outside = NavReport::attach(&loose, QString("m.loose"), {});
    EXPECT_TRUE(outside->refs().isEmpty());
    EXPECT_EQ(p.registry->entries().value(p.ref("list")).size(), 0);
}

TEST(HeroMatch, FliesBetweenTheTwoCopiesAndRestsAsIdentity)
{
    Panel p;
    p.stack->setContent([](const QString &key) {
        auto *screen = new QWidget;
        auto *icon = new QWidget(screen);
        icon->setObjectName("icon");
        icon->setGeometry(key == "detail" ? QRect(50, 60, 200, 40) : QRect(10, 10, 100, 20));
        HeroMatch::heroMatch(icon, QString("notes.icon"), false);
        return screen;
    });
    p.stack->setKey("list2");
    NavSpec spec = push();
    spec.owner = "notes";
    spec.hero = "icon";
    p.source.begin(spec);
    p.stack->setKey("detail");
    p.source.setProgress(0); // both copies reported; evaluate again

    auto heroOn = [&](const QString &key) {
        return p.stack->screen(key)->content()->findChild<QWidget *>("icon")->findChild<HeroMatch *>();
    };
    HeroMatch *arriving = heroOn("detail");
    ASSERT_TRUE(arriving->path());
    EXPECT_DOUBLE_EQ(arriving->path()->scale0, 0.5);
    // At the start the arriving copy sits on the leaving copy, at its width.
    const QTransform t = arriving->transform();
    const QRectF drawn = t.mapRect(QRectF(0, 0, 200, 40)).translated(50, 60);
    const NavLook look = NavMotion::look(NavPattern::push, NavRole::inner, 0, false, 1, NavRole::inner);
    EXPECT_NEAR(drawn.center().x() + look.offsetX, 60, 1e-6);
    EXPECT_NEAR(drawn.width(), 100, 1e-6);

    p.source.settle();
    EXPECT_FALSE(heroOn("detail")->path());
    EXPECT_TRUE(heroOn("detail")->transform().isIdentity());
}

TEST(HeroBackdrop, AClearBackdropStillGivesItsRectangle)
{
    Panel p;
    auto *backdrop = new HeroBackdrop("clip", true, p.stack->screen("list")->content());
    backdrop->setGeometry(5, 6, 70, 80);
    backdrop->show();
    EXPECT_TRUE(backdrop->isClear());
    EXPECT_EQ(p.registry->entry("clip", p.ref("list"))->rect, QRectF(5, 6, 70, 80));
}
