#include <gtest/gtest.h>

#include <QApplication>

#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/hovercards/HoverCardLayer.h"
#include "DesignSystem/hovercards/HoverCardTrigger.h"
#include "DesignSystem/hovercards/HoverCardView.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSEnvironment.h"

using namespace quendle;

namespace {
// A 400 × 300 notch content with a layer over it and anchors placed by the test.
struct Scene {
    HoverCardCenter center;
    double now = 10;
    QWidget root;
    HoverCardLayer *layer;

    explicit Scene(const QSet<QString> &axis = {}, const QStringList &above = {})
    {
        AnimationClock::shared().setManual(true);
        center.setClock([this] { return now; });
        center.delaySeconds = [] { return 0.0; };
        root.resize(400, 300);
        layer = hoverCardLayer(&root, axis, above, &center);
        root.setAttribute(Qt::WA_DontShowOnScreen);
        root.show();
        QApplication::processEvents();
    }
    QWidget *anchor(const QString &id, QRect geometry, int rows = 0)
    {
        auto *w = new QWidget(&root);
        w->setGeometry(geometry);
        w->show();
        hoverCard(w, id, [id, rows] {
            QList<HoverCardContent::Row> list;
            for (int i = 0; i < rows; ++i)
                list.append({QStringLiteral("Row"), QString::number(i)});
            return HoverCardContent(id, list);
        }, &center);
        return w;
    }
    void settle()
    {
        QApplication::processEvents();
        AnimationClock::shared().advance(5);
    }
    // Lets the layer take in the changes (it looks once per burst of them).
    static void look() { QApplication::processEvents(); }
};
} // namespace

TEST(HoverCardLayer, PlacesTheCardBesideItsAnchor)
{
    Scene s;
    QWidget *chip = s.anchor(QStringLiteral("dock.media"), QRect(100, 40, 40, 20), 2);
    EXPECT_FALSE(s.layer->isShowingCard());
    PointerSimulation::enter(chip);
    Scene::look();
    ASSERT_TRUE(s.layer->isShowingCard());
    // 44 + 2 × 25 high, 6 below the anchor, centred on it.
    EXPECT_EQ(*s.layer->placedRect(), QRectF(8, 66, 240, 94));
    s.settle();
    DSHoverCard *card = s.layer->card();
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->width(), 240);
    EXPECT_EQ(card->title(), QStringLiteral("dock.media"));
    EXPECT_EQ(card->rows().size(), 2);
    EXPECT_NEAR(card->geometry().center().y(), 66 + 47, 1);
    EXPECT_EQ(card->presentedOpacity(), 1);
    EXPECT_EQ(card->presentedScale(), 1);
    EXPECT_TRUE(card->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(s.layer->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(s.root.childAt(150, 100), nullptr); // the card takes no pointer events

    // Leaving fades it out after the grace.
    PointerSimulation::leave(chip);
    Scene::look();
    EXPECT_TRUE(s.layer->isShowingCard());
    s.now += 1;
    s.center.wake();
    Scene::look();
    EXPECT_FALSE(s.layer->isShowingCard());
    EXPECT_TRUE(card->isVisible()); // still fading
    s.settle();
    EXPECT_FALSE(card->isVisible());
}

TEST(HoverCardLayer, AxisAndAbovePreferences)
{
    Scene s({QStringLiteral("ear.left")}, {QStringLiteral("dock.")});
    QWidget *ear = s.anchor(QStringLiteral("ear.left"), QRect(20, 10, 30, 20));
    PointerSimulation::enter(ear);
    Scene::look();
    EXPECT_EQ(s.layer->placedRect()->center().x(), 200); // the layer's middle, not the anchor's
    PointerSimulation::leave(ear);
    Scene::look();

    // Room above: it opens upwards, 6 points over the anchor.
    QWidget *low = s.anchor(QStringLiteral("dock.files"), QRect(180, 250, 40, 30));
    PointerSimulation::enter(low);
    Scene::look();
    EXPECT_EQ(s.layer->placedRect()->bottom(), 244);
    EXPECT_EQ(s.layer->placedRect()->top(), 200);
    PointerSimulation::leave(low);
    Scene::look();

    // No room above: below instead.
    QWidget *high = s.anchor(QStringLiteral("dock.notes"), QRect(180, 20, 40, 30));
    PointerSimulation::enter(high);
    Scene::look();
    EXPECT_EQ(s.layer->placedRect()->top(), 56);
    EXPECT_TRUE(s.layer->prefersAbove(QStringLiteral("dock.notes")));
    EXPECT_FALSE(s.layer->prefersAbove(QStringLiteral("ear.left")));
}

TEST(HoverCardLayer, WaitsForTheAnchorsBoundsAndMovesBetweenAnchors)
{
    Scene s;
    // Entered directly, without any view publishing bounds yet: no card.
    s.center.enter(QStringLiteral("cell"), HoverCardContent(QStringLiteral("Tue 14:00")));
    Scene::look();
    EXPECT_EQ(s.center.shownID(), QStringLiteral("cell"));
    EXPECT_FALSE(s.layer->isShowingCard());
    auto *cell = new QWidget(&s.root);
    cell->setGeometry(60, 60, 10, 10);
    hoverCardAnchor(cell, QStringLiteral("cell"), &s.center);
    Scene::look();
    ASSERT_TRUE(s.layer->isShowingCard());
    s.settle();

    // Handed over to another anchor: the card moves there with a spring.
    QWidget *other = s.anchor(QStringLiteral("other"), QRect(300, 150, 20, 20));
    s.center.leave(QStringLiteral("cell"));
    Scene::look();
    PointerSimulation::enter(other);
    Scene::look();
    const QRectF target = *s.layer->placedRect();
    EXPECT_EQ(target.center().x(), 272); // held 8 points inside the right edge
    const QPoint before = s.layer->card()->pos();
    AnimationClock::shared().advance(0.02);
    EXPECT_NE(s.layer->card()->pos(), before);
    s.settle();
    EXPECT_NEAR(s.layer->card()->geometry().center().x(), target.center().x(), 1);

    // Reduced motion: moves at once and only fades.
    DSEnvironment::set(&s.root, DSEnvironment::reduceMotion, true);
    Scene::look();
    s.center.leave(QStringLiteral("other"));
    Scene::look();
    s.center.enter(QStringLiteral("cell"), HoverCardContent(QStringLiteral("Tue 15:00")));
    Scene::look();
    EXPECT_NEAR(s.layer->card()->geometry().center().x(), s.layer->placedRect()->center().x(), 1);
    EXPECT_EQ(s.layer->card()->title(), QStringLiteral("Tue 15:00"));
    EXPECT_EQ(s.layer->card()->presentedScale(), 1);
}
