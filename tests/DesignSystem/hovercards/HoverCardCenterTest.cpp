#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/hovercards/HoverCardTrigger.h"
#include "DesignSystem/snapshots/PointerSimulation.h"

using namespace quendle;

namespace {
// A centre on a clock the test moves; wake-ups fire when the test says so.
struct Fixture {
    HoverCardCenter center;
    double now = 100;

    Fixture()
    {
        center.setClock([this] { return now; });
    }
    // Moves the clock to the pending wake-up and lets it fire.
    void wakeUp()
    {
        ASSERT_TRUE(center.wakeDeadline().has_value());
        now = std::max(now, *center.wakeDeadline() + 0.001);
        center.wake();
    }
    static HoverCardContent card(const QString &title) { return HoverCardContent(title); }
};
} // namespace

TEST(HoverCardCenter, ShowsAfterTheDelayAndKeepsTheCardThroughTheGrace)
{
    Fixture f;
    int shownChanges = 0;
    QObject::connect(&f.center, &HoverCardCenter::shownIDChanged, [&] { ++shownChanges; });
    f.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A")));
    EXPECT_FALSE(f.center.shownID());
    EXPECT_DOUBLE_EQ(*f.center.wakeDeadline(), 100.35);

    // A repeated entry with new content neither restarts nor shortens the delay.
    f.now = 100.2;
    f.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A2")));
    EXPECT_DOUBLE_EQ(*f.center.wakeDeadline(), 100.35);

    f.wakeUp();
    EXPECT_EQ(f.center.shownID(), QStringLiteral("a"));
    EXPECT_EQ(f.center.content()->title, QStringLiteral("A2"));
    EXPECT_FALSE(f.center.wakeDeadline());
    EXPECT_EQ(shownChanges, 1);

    // Shown: a new entry into the same anchor updates the card in place.
    f.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A3")));
    EXPECT_EQ(f.center.content()->title, QStringLiteral("A3"));

    // A stray leave of another anchor changes nothing.
    f.center.leave(QStringLiteral("b"));
    EXPECT_EQ(f.center.inside(), QStringLiteral("a"));

    f.center.leave(QStringLiteral("a"));
    EXPECT_EQ(f.center.shownID(), QStringLiteral("a")); // closing still shows it
    EXPECT_DOUBLE_EQ(*f.center.wakeDeadline(), f.now + 0.15);
    f.wakeUp();
    EXPECT_FALSE(f.center.shownID());
    EXPECT_FALSE(f.center.content());
    EXPECT_FALSE(f.center.wakeDeadline());
}

TEST(HoverCardCenter, HandsOverBetweenAnchors)
{
    for (bool leaveFirst : {true, false}) {
        Fixture f;
        f.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A")));
        f.wakeUp();
        if (leaveFirst)
            f.center.leave(QStringLiteral("a"));
        f.center.enter(QStringLiteral("b"), Fixture::card(QStringLiteral("B")));
        if (!leaveFirst)
            f.center.leave(QStringLiteral("a")); // late, ignored
        EXPECT_EQ(f.center.shownID(), QStringLiteral("b")) << leaveFirst;
        EXPECT_EQ(f.center.content()->title, QStringLiteral("B"));
    }

    // Still pending: the delay starts again from the new entry.
    Fixture f;
    f.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A")));
    f.now = 100.3;
    f.center.enter(QStringLiteral("b"), Fixture::card(QStringLiteral("B")));
    EXPECT_DOUBLE_EQ(*f.center.wakeDeadline(), 100.65);
    f.wakeUp();
    EXPECT_EQ(f.center.shownID(), QStringLiteral("b"));

    // No delay: at once.
    Fixture instant;
    instant.center.delaySeconds = [] { return 0.0; };
    instant.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A")));
    EXPECT_EQ(instant.center.shownID(), QStringLiteral("a"));
}

TEST(HoverCardCenter, SwitchedOffAndToastSilenceCards)
{
    Fixture f;
    QWidget view;
    f.center.attachView(QStringLiteral("a"), &view);
    bool enabled = false;
    f.center.isEnabled = [&] { return enabled; };
    f.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A")));
    EXPECT_TRUE(f.center.hasStoredContent(QStringLiteral("a")));
    EXPECT_FALSE(f.center.wakeDeadline());
    enabled = true;
    f.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A")));
    EXPECT_DOUBLE_EQ(*f.center.wakeDeadline(), 100.35);

    // A toast drops the pending card; entries do nothing until the anchor is left.
    f.center.toastShown();
    EXPECT_FALSE(f.center.wakeDeadline());
    f.center.enter(QStringLiteral("b"), Fixture::card(QStringLiteral("B")));
    f.now += 1;
    EXPECT_FALSE(f.center.shownID());
    f.center.leave(QStringLiteral("b"));
    f.center.enter(QStringLiteral("c"), Fixture::card(QStringLiteral("C")));
    EXPECT_DOUBLE_EQ(*f.center.wakeDeadline(), f.now + 0.35);

    // A toast while nothing is pending or shown changes nothing.
    Fixture idle;
    idle.center.toastShown();
    idle.center.enter(QStringLiteral("a"), Fixture::card(QStringLiteral("A")));
    EXPECT_TRUE(idle.center.wakeDeadline().has_value());
}

TEST(HoverCardCenter, StoredContentsStayBoundedWhileAnchorsComeAndGo)
{
    Fixture f;
    f.center.delaySeconds = [] { return 0.0; };
    QWidget root;
    // Rows of a list appear, are hovered and scroll away, a thousand times.
    for (int i = 0; i < 1000; ++i) {
        auto row = std::make_unique<QWidget>(&root);
        const QString id = QStringLiteral("row.%1").arg(i);
        hoverCard(row.get(), id, [id] { return HoverCardContent(id); }, &f.center);
        PointerSimulation::enter(row.get());
        EXPECT_EQ(f.center.shownID(), id);
        if (i % 2)
            PointerSimulation::leave(row.get());
        // Every other row goes away with the pointer still on it: no leave comes.
    }
    EXPECT_LE(f.center.storedContents(), 1);
    f.now += 1;
    if (f.center.wakeDeadline())
        f.wakeUp();
    EXPECT_EQ(f.center.storedContents(), 0);
    EXPECT_FALSE(f.center.inside());

    // Anchors that only call enter and leave leave nothing behind either.
    for (int i = 0; i < 100; ++i) {
        f.center.enter(QStringLiteral("cell.%1").arg(i), HoverCardContent(QStringLiteral("x")));
        f.center.leave(QStringLiteral("cell.%1").arg(i));
    }
    f.now += 1;
    if (f.center.wakeDeadline())
        f.wakeUp();
    EXPECT_EQ(f.center.storedContents(), 0);

    // A live view keeps its entry; it goes with the view.
    auto kept = std::make_unique<QWidget>(&root);
    hoverCard(kept.get(), QStringLiteral("kept"), [] { return HoverCardContent(QStringLiteral("K")); }, &f.center);
    PointerSimulation::enter(kept.get());
    PointerSimulation::leave(kept.get());
    f.now += 1;
    f.wakeUp();
    EXPECT_TRUE(f.center.hasStoredContent(QStringLiteral("kept")));
    kept.reset();
    EXPECT_EQ(f.center.storedContents(), 0);
}

TEST(HoverCardCenter, AnchorIsPublishedOnlyWhileItsCardShows)
{
    Fixture f;
    f.center.delaySeconds = [] { return 0.0; };
    QWidget root;
    auto *a = new QWidget(&root);
    auto *b = new QWidget(&root);
    hoverCard(a, QStringLiteral("a"), [] { return HoverCardContent(QStringLiteral("A"), {{QStringLiteral("x"), QStringLiteral("1")}}); },
              &f.center);
    hoverCardAnchor(b, QStringLiteral("b"), &f.center);
    EXPECT_EQ(a->accessibleDescription(), QStringLiteral("A, x 1"));
    EXPECT_EQ(f.center.anchor(QStringLiteral("a")), nullptr);

    PointerSimulation::enter(a);
    EXPECT_EQ(f.center.anchor(QStringLiteral("a")), a);
    // A view that tracks the pointer itself calls the centre directly.
    f.center.leave(QStringLiteral("a"));
    f.center.enter(QStringLiteral("b"), HoverCardContent(QStringLiteral("B")));
    EXPECT_EQ(f.center.anchor(QStringLiteral("b")), b);
    EXPECT_EQ(f.center.anchor(QStringLiteral("a")), nullptr);

    delete b; // its published bounds go with it
    EXPECT_EQ(f.center.anchor(QStringLiteral("b")), nullptr);
    EXPECT_FALSE(f.center.anchorRect(QStringLiteral("b")));
}
