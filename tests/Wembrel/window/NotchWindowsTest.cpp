#include "DesignSystem/tokens/DSEnvironment.h"
#include "Wembrel/notch/NotchModel.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/hovercards/HoverCardLayer.h"
#include "DesignSystem/hovercards/HoverCardView.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "Wembrel/window/NotchEntranceEffect.h"
#include "Wembrel/window/NotchPanel.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindows.h"

#include "FakeNotchScreens.h"
#include "FakeNotchWindowSystem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace quendle;

namespace {

// The notch windows of a desk with two screens, on fakes.
struct Desk {
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    FakeNotchScreens screens;
    FakeNotchWindowSystem fakeSystem;
    FakeNotchWindowSystem *system = &fakeSystem;
    std::unique_ptr<NotchWindows> windows;

    explicit Desk(bool compositor = true, QList<NotchScreenFacts> list = defaultScreens())
    {
        model.animationsEnabled = false;
        screens.list = list;
        fakeSystem.compositor = compositor;
        windows = std::make_unique<NotchWindows>(model, screens, fakeSystem);
    }

    static QList<NotchScreenFacts> defaultScreens()
    {
        return {FakeNotchScreens::screen("left", QRect(0, 0, 1920, 1080), 28),
                FakeNotchScreens::screen("right", QRect(1920, 0, 1280, 800))};
    }

    NotchWindowController *on(const QString &name) const
    {
        for (NotchWindowController *c : windows->controllers()) {
            if (c->screen().name == name)
                return c;
        }
        return nullptr;
    }

    void pointAt(QPoint p)
    {
        screens.pointerAt = p;
        for (NotchWindowController *c : windows->controllers())
            c->updatePointer(true);
    }
};

bool centredOnTop(const QRect &window, const QRect &screen)
{
    return window.top() == screen.top() && window.x() * 2 + window.width() == screen.x() * 2 + screen.width();
}

} // namespace

TEST(NotchWindows, OneWindowCentredOnTheTopEdgeOfEachScreenFollowingScreenChanges)
{
    Desk desk;
    ASSERT_EQ(desk.windows->controllers().size(), 2);
    for (NotchWindowController *c : desk.windows->controllers()) {
        SCOPED_TRACE(c->screen().name.toStdString());
        EXPECT_TRUE(centredOnTop(c->panel()->geometry(), c->screen().geometry));
        EXPECT_EQ(c->panel()->width(), 768);
        EXPECT_FALSE(c->metrics().hasNotch); // an island on every plain screen
        EXPECT_TRUE(desk.system->prepared.contains(c->panel()));
        EXPECT_TRUE(c->panel()->isVisible());
    }
    // The first screen's window is where the panel opens until the pointer moves on.
    EXPECT_EQ(desk.windows->active(), desk.on("left"));

    QPointer<NotchPanel> right = desk.on("right")->panel();
    desk.screens.setScreens({Desk::defaultScreens().first(),
                             FakeNotchScreens::screen("below", QRect(0, 1080, 1024, 768))});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(right.isNull());
    ASSERT_EQ(desk.windows->controllers().size(), 2);
    EXPECT_TRUE(centredOnTop(desk.on("below")->panel()->geometry(), QRect(0, 1080, 1024, 768)));

    desk.screens.setScreens({});
    EXPECT_TRUE(desk.windows->controllers().isEmpty());
    EXPECT_EQ(desk.windows->active(), nullptr);
}

TEST(NotchWindows, AHardwareNotchSizesTheWindow)
{
    // 3024 x 1964 with menu-bar strips beside a 500- (or 501-) point notch.
    for (int notch : {500, 501}) {
        NotchScreenFacts s = FakeNotchScreens::screen("built-in", QRect(0, 0, 3024, 1964), 38);
        const int side = (3024 - notch) / 2;
        s.auxLeft = QRect(0, 0, side, 38);
        s.auxRight = QRect(side + notch, 0, 3024 - side - notch, 38);
        s.safeAreaTop = 38;
        Desk desk(true, {s});
        NotchWindowController *c = desk.windows->controllers().first();
        EXPECT_TRUE(c->metrics().hasNotch);
        EXPECT_EQ(c->metrics().notchSize, QSizeF(notch, 38));
        EXPECT_EQ(c->panel()->width(), notch == 500 ? 816 : 818);
    }
}

TEST(NotchWindows, OnlyTheNotchTakesThePointerAndIsDrawn)
{
    for (bool compositor : {true, false}) {
        SCOPED_TRACE(compositor ? "compositor" : "none");
        Desk desk(compositor);
        NotchWindowController *c = desk.on("left");
        const QRegion input = desk.system->input.value(c->panel());
        EXPECT_EQ(input.boundingRect(), QRect((768 - 204) / 2, -2, 204, 40));
        EXPECT_EQ(c->panel()->inputRegion(), input);
        // Shaped with a compositor too: one that shadows windows shadows their shape.
        const std::optional<QRegion> visible = desk.system->visible.value(c->panel());
        ASSERT_TRUE(visible.has_value());
        EXPECT_EQ(visible->boundingRect().size(), QSize(200, 32)); // the island and its shoulders
    }
}

TEST(NotchWindows, HoverEntersOnceLeavesOnceAndPollsOnlyWhileOnTheNotch)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    NotchWindowController *right = desk.on("right");
    desk.pointAt(QPoint(300, 500));
    EXPECT_FALSE(left->inside());
    EXPECT_FALSE(left->isPolling());
    EXPECT_FALSE(desk.model.machine().hovering());

    // The right screen's notch: its window becomes the active one.
    desk.pointAt(QPoint(1920 + 640, 10));
    EXPECT_TRUE(right->inside());
    EXPECT_TRUE(right->isPolling());
    EXPECT_TRUE(desk.model.machine().hovering());
    EXPECT_EQ(desk.windows->active(), right);
    EXPECT_FALSE(left->isActive());
    desk.pointAt(QPoint(1920 + 640, 12)); // still on it: nothing new
    EXPECT_TRUE(right->inside());

    desk.pointAt(QPoint(1920 + 640, 300));
    EXPECT_FALSE(right->inside());
    EXPECT_FALSE(right->isPolling());
    EXPECT_FALSE(desk.model.machine().hovering());

    // Tearing down with the pointer on the notch leaves no hover behind.
    desk.pointAt(QPoint(960, 5));
    EXPECT_TRUE(desk.model.machine().hovering());
    desk.windows->tearDownAll();
    EXPECT_FALSE(desk.model.machine().hovering());
}

TEST(NotchWindows, APointerOverTheWindowIsFollowedThroughItsEventsAndNeverKeepsTheClockRunning)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    AnimationClock &clock = AnimationClock::shared();
    desk.pointAt(QPoint(960, 5));
    desk.model.send(NotchEvent::click());
    ASSERT_EQ(desk.model.presentation(), NotchPresentation::expanded);
    auto cross = [&](QEvent::Type type) {
        QEvent e(type);
        QApplication::sendEvent(left->panel(), &e);
    };

    // Over the open panel, X reports every move and the leaving: no lookups.
    cross(QEvent::Enter);
    desk.pointAt(QPoint(960, 100));
    EXPECT_TRUE(left->inside());
    EXPECT_FALSE(left->isPolling());
    EXPECT_FALSE(clock.isTicking());

    // Out of the window into the corridor that keeps it open: looked up, off the clock.
    const QRectF panel = NotchGeometry::panelRect(left->metrics(), desk.model.config());
    desk.screens.pointerAt = QPoint(int(panel.x() + panel.width() + 8), 100);
    cross(QEvent::Leave);
    EXPECT_TRUE(left->inside());
    EXPECT_TRUE(left->isPolling());
    EXPECT_FALSE(clock.isTicking());

    // Well away: nothing runs.
    desk.pointAt(QPoint(300, 700));
    EXPECT_FALSE(left->inside());
    EXPECT_FALSE(left->isPolling());
}

TEST(NotchWindows, TheOpenPanelStaysOpenInItsCorridorAndShowsOnlyOnTheActiveScreen)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    desk.pointAt(QPoint(960, 5));
    desk.model.send(NotchEvent::click());
    ASSERT_EQ(desk.model.presentation(), NotchPresentation::expanded);
    EXPECT_EQ(left->rootView()->layout().content, NotchRootLayout::Content::panel);
    EXPECT_EQ(desk.on("right")->rootView()->layout().content, NotchRootLayout::Content::empty);
    // The open panel takes the pointer over its whole area.
    EXPECT_GT(desk.system->input.value(left->panel()).boundingRect().height(), 200);

    // Just beside the panel: kept open; well away: left.
    const QRectF panel = NotchGeometry::panelRect(left->metrics(), desk.model.config());
    const int besideX = int(panel.x() + panel.width() + 8);
    desk.pointAt(QPoint(besideX, 100));
    EXPECT_TRUE(left->inside());
    desk.pointAt(QPoint(besideX + 40, 100));
    EXPECT_FALSE(left->inside());
}

TEST(NotchWindows, APanelChangingUnderARestingPointerStaysOpenUntilThePointerLeaves)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    desk.pointAt(QPoint(960, 5));
    desk.model.send(NotchEvent::click());
    ASSERT_EQ(desk.model.presentation(), NotchPresentation::expanded);
    const auto onDock = [&] {
        const QPointF c = NotchGeometry::dockRect(left->metrics(), desk.model.config()).center();
        return QPoint(int(c.x()), int(1080 - c.y()));
    };
    // A shorter surface: the dock moves up, away from the still pointer.
    const auto shrink = [&] {
        const QSizeF size = desk.model.config().panelSize;
        desk.model.applyPanelSize(size.width(), size.height() - 70, left->metrics().notchSize.height());
    };
    const QPoint first = onDock();
    desk.pointAt(first);
    ASSERT_TRUE(left->inside());
    shrink();
    ASSERT_FALSE(NotchGeometry::keepsOpen(
        NotchPresentation::expanded, QPointF(first.x(), 1080 - first.y()), left->metrics(), desk.model.config()));
    EXPECT_TRUE(left->inside());
    EXPECT_TRUE(desk.model.machine().hovering());
    // Out of the input shape X reports no moves: looked up.
    EXPECT_TRUE(left->isPolling());
    // Moving within the area it stood in, on the way up to the dock, keeps it open.
    desk.pointAt(first - QPoint(0, 30));
    EXPECT_TRUE(left->inside());

    // Once on the new dock, what counts is the new panel: the old place is out.
    desk.pointAt(onDock());
    EXPECT_TRUE(left->inside());
    desk.pointAt(first);
    EXPECT_FALSE(left->inside());
    EXPECT_FALSE(desk.model.machine().hovering());

    // Leaving the area it stood in after a change closes it too.
    desk.pointAt(onDock());
    shrink();
    EXPECT_TRUE(left->inside());
    desk.pointAt(QPoint(300, 700));
    EXPECT_FALSE(left->inside());

    // A closing panel holds nothing under the pointer.
    desk.pointAt(onDock());
    shrink();
    ASSERT_TRUE(left->inside());
    desk.model.send(NotchEvent::escape());
    EXPECT_FALSE(left->inside());
    EXPECT_FALSE(desk.model.machine().hovering());
}

TEST(NotchWindows, ADownwardSwipeOnTheClosedNotchOpensItOnce)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    desk.pointAt(QPoint(960, 5));
    auto swipe = [&](double dy, Qt::ScrollPhase phase, bool precise = true) {
        QWheelEvent e(QPointF(384, 10), QPointF(960, 10), precise ? QPoint(0, int(dy)) : QPoint(),
                      QPoint(0, int(dy)), Qt::NoButton, Qt::NoModifier, phase, true);
        return left->handleScroll(&e);
    };
    EXPECT_FALSE(swipe(-150, Qt::ScrollBegin, false)); // a mouse wheel: not ours
    EXPECT_TRUE(swipe(100, Qt::ScrollBegin));
    EXPECT_TRUE(swipe(50, Qt::ScrollUpdate));
    EXPECT_EQ(desk.model.presentation(), NotchPresentation::closed);
    EXPECT_TRUE(swipe(51, Qt::ScrollUpdate));
    EXPECT_EQ(desk.model.presentation(), NotchPresentation::expanded);
    EXPECT_EQ(left->swipeDown(), 0);

    desk.settings.setValue(Keys::swipeGestures, false);
    EXPECT_FALSE(swipe(10, Qt::ScrollUpdate));
}

namespace {
QKeyEvent key(int code, const QString &text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, code, mods, text);
}
} // namespace

TEST(NotchWindows, KeysGoToTheSectionFirstAndTheShortcutCardSwallowsTheRest)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    desk.model.send(NotchEvent::click());
    desk.model.showSurface(Surface::dev);
    ASSERT_EQ(desk.model.presentation(), NotchPresentation::expanded);
    QStringList asked;
    desk.model.sectionKeys[SurfaceSection::runtime] = [&](const NotchModel::SectionKey &k) {
        asked << k.characters;
        return k.characters == QStringLiteral("n");
    };

    auto n = key(Qt::Key_N, "n");
    EXPECT_TRUE(left->handleKey(&n));
    auto optionN = key(Qt::Key_N, "n", Qt::AltModifier);
    left->handleKey(&optionN);
    EXPECT_EQ(asked, QStringList{"n"}); // not asked with Option held

    // A scrolling key with nothing to scroll reaches the panel's content.
    auto pageDown = key(Qt::Key_PageDown, QString());
    EXPECT_FALSE(left->handleKey(&pageDown));
    // With a scroll area on screen the key goes to it through the model.
    QList<PanelScrollKeys::Key> scrolled;
    QObject::connect(&desk.model, &NotchModel::scrollCommand, [&](PanelScrollKeys::Key k) { scrolled << k; });
    desk.model.scrollableAreas().insert(QStringLiteral("dev"));
    EXPECT_TRUE(left->handleKey(&pageDown));
    EXPECT_EQ(scrolled, QList<PanelScrollKeys::Key>{PanelScrollKeys::Key::pageDown});

    auto question = key(Qt::Key_Question, "?", Qt::ShiftModifier);
    EXPECT_TRUE(left->handleKey(&question));
    ASSERT_TRUE(desk.model.shortcutCard().has_value());
    const std::optional<QString> focused = desk.model.focus().id();
    auto down = key(Qt::Key_Down, QString());
    EXPECT_TRUE(left->handleKey(&down)); // swallowed while the card shows
    EXPECT_EQ(desk.model.focus().id(), focused);
    EXPECT_TRUE(left->handleKey(&question));
    EXPECT_FALSE(desk.model.shortcutCard().has_value());

    auto escape = key(Qt::Key_Escape, QString());
    EXPECT_TRUE(left->handleKey(&escape));
}

TEST(NotchWindows, ScrubVelocityCountsAtLeastOneFrame)
{
    EXPECT_NEAR(NotchWindowController::scrubVelocity(12, 10.0, 10.002), 1440, 1e-9);
    EXPECT_NEAR(NotchWindowController::scrubVelocity(12, 10.0, 10.1), 120, 1e-9);
}

TEST(NotchWindows, ACardUnderTheClosedNotchTakesThePointerOnItsOwn)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    desk.model.showAlert(AlertCardModel(QStringLiteral("c"), AlertCardPlan{ QStringLiteral("bell"), std::nullopt, std::nullopt,
                                        QStringLiteral("#FFFFFF"), QStringLiteral("E"), std::nullopt,
                                        QStringLiteral("Headline"), {}}, std::nullopt, {}, 1, 6, 5, std::nullopt));
    const QRectF card = NotchGeometry::alertRect(left->metrics(), desk.model.config());
    const double top = card.y() + card.height();
    EXPECT_TRUE(left->hitTest(QPointF(card.center().x(), top + 1.5))); // the 2 points above count
    EXPECT_FALSE(left->hitTest(QPointF(card.center().x(), card.y() - 1)));
    EXPECT_FALSE(left->hitTest(QPointF(card.x() - 1, top - 10)));
    EXPECT_EQ(left->rootView()->layout().content, NotchRootLayout::Content::card);
    // The other screen rests without the card.
    EXPECT_EQ(desk.on("right")->rootView()->layout().content, NotchRootLayout::Content::empty);
}

TEST(NotchWindows, TheRootViewFollowsTheLookSettingsItShows)
{
    Desk desk;
    const NotchRootView *root = desk.on("left")->rootView();
    const auto environment = [root](const char *key) { return DSEnvironment::value(root, key); };
    EXPECT_FALSE(environment(DSEnvironment::notchGlass).toBool());

    desk.settings.setValue(Keys::notchTheme, NotchTheme::glass);
    EXPECT_TRUE(environment(DSEnvironment::notchGlass).toBool());
    desk.settings.setValue(Keys::notchGlass, NotchGlass::clear);
    EXPECT_EQ(environment(DSEnvironment::glassLevel).toInt(), int(NotchGlass::clear));
    desk.settings.setValue(Keys::reduceEffects, true);
    EXPECT_TRUE(environment(DSEnvironment::reduceMotion).toBool());

    // A reset of everything (as an import does) reaches the view too.
    desk.settings.resetAll();
    EXPECT_FALSE(environment(DSEnvironment::notchGlass).toBool());
    EXPECT_FALSE(environment(DSEnvironment::reduceMotion).toBool());
}

TEST(NotchWindows, TheGlassPanelTakesFocusWhileOpenAndGivesItBack)
{
    Desk desk;
    NotchWindowController *left = desk.on("left");
    desk.model.send(NotchEvent::click());
    EXPECT_EQ(desk.system->activations, 0); // black theme: no focus on open
    desk.model.send(NotchEvent::escape());

    desk.settings.setValue(Keys::notchTheme, NotchTheme::glass);
    desk.model.send(NotchEvent::click());
    EXPECT_EQ(desk.system->activations, 1);
    desk.model.send(NotchEvent::escape());
    EXPECT_FALSE(desk.system->acceptsFocus.value(left->panel()));
}

TEST(NotchRootView, TheOpeningPanelGrowsAndFadesInAlongTheOpenMotion)
{
    AnimationClock &clock = AnimationClock::shared();
    clock.setManual(true);
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    NotchModel model(settings);
    model.setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, model.config()));
    NotchRootView::Parts parts;
    parts.panel = [] { return new QWidget; };
    parts.dock = [] { return new QWidget; };
    NotchRootView root(model, settings, parts, nullptr);
    root.resize(768, 600);
    root.show();
    const QRectF closed = root.currentBodyRect();

    model.send(NotchEvent::click());
    ASSERT_EQ(model.presentation(), NotchPresentation::expanded);
    ASSERT_TRUE(root.contentWidget());
    auto *panel = qobject_cast<NotchEntranceEffect *>(root.contentWidget()->graphicsEffect());
    auto *dock = qobject_cast<NotchEntranceEffect *>(root.dock()->graphicsEffect());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(dock);
    // The silhouette starts at once; the dock a little later, the panel last,
    // blurred while it comes in; the dock grows from 96 % and drops into place.
    clock.advance(0.05);
    const QRectF growing = root.currentBodyRect();
    EXPECT_GT(growing.width(), closed.width());
    EXPECT_EQ(panel->opacity(), 0);
    EXPECT_EQ(dock->opacity(), 0);
    EXPECT_EQ(panel->blur(), 4);
    EXPECT_EQ(dock->scale(), 0.96);
    EXPECT_EQ(dock->offsetY(), -8);
    // Not drawn yet, so not in the outline either: no empty pill under the growing panel.
    const QRectF dockRect = *root.currentDockRect();
    EXPECT_FALSE(root.drawnRegion().intersects(dockRect.toAlignedRect().adjusted(8, 8, -8, -8)));
    clock.advance(0.02); // 0.07 s
    EXPECT_GT(dock->opacity(), 0);
    EXPECT_EQ(panel->opacity(), 0);
    clock.advance(0.03); // 0.1 s
    EXPECT_GT(panel->opacity(), 0);
    EXPECT_LT(panel->blur(), 4);
    clock.advance(3);
    EXPECT_EQ(root.currentBodyRect(), root.layout().bodyRect(768));
    EXPECT_FALSE(root.contentWidget()->graphicsEffect());
    EXPECT_FALSE(root.dock()->graphicsEffect());
    EXPECT_TRUE(root.drawnRegion().contains(dockRect.center().toPoint()));
    EXPECT_GT(root.currentBodyRect().width(), growing.width());

    // Closing: the panel and the dock leave as fading pictures that go away once out.
    auto leaving = [&] {
        int n = 0;
        for (QWidget *w : root.findChildren<QWidget *>())
            n += qobject_cast<NotchEntranceEffect *>(w->graphicsEffect()) != nullptr;
        return n;
    };
    model.send(NotchEvent::escape());
    ASSERT_NE(model.presentation(), NotchPresentation::expanded);
    EXPECT_FALSE(root.dock());
    EXPECT_EQ(leaving(), 2);
    clock.advance(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(leaving(), 0);
    clock.setManual(false);
}

TEST(NotchRootView, WithoutADockViewTheOpenOutlineEndsAtThePanel)
{
    Desk desk(false);
    NotchWindowController *left = desk.on("left");
    desk.pointAt(QPoint(960, 5));
    desk.model.send(NotchEvent::click());
    ASSERT_EQ(desk.model.presentation(), NotchPresentation::expanded);
    NotchRootView *root = left->rootView();
    ASSERT_FALSE(root->dock());
    const int bodyBottom = root->currentBodyRect().toAlignedRect().bottom();
    EXPECT_LE(root->drawnRegion().boundingRect().bottom(), bodyBottom + 1);
    QCoreApplication::processEvents();
    const std::optional<QRegion> visible = desk.system->visible.value(left->panel());
    ASSERT_TRUE(visible);
    EXPECT_LE(visible->boundingRect().bottom(), bodyBottom + 1);
    EXPECT_GT(visible->boundingRect().height(), 100);
}

TEST(NotchRootView, HoverCardsAreDrawnInTheWindowAndKeptInItsShape)
{
    Desk desk(false);
    NotchWindowController *left = desk.on("left");
    NotchRootView *root = left->rootView();
    HoverCardLayer *layer = root->hoverLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->geometry(), root->rect());

    HoverCardCenter &center = HoverCardCenter::shared();
    const auto delay = center.delaySeconds;
    center.delaySeconds = [] { return 0.0; };
    auto *anchor = new QWidget(root);
    anchor->setGeometry(360, 2, 48, 28);
    anchor->show();
    center.publishAnchor(QStringLiteral("ear"), anchor);
    center.enter(QStringLiteral("ear"), HoverCardContent{QStringLiteral("Timer"), {}, std::nullopt});
    // The shape takes in the card once the frame with it is drawn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    ASSERT_TRUE(layer->isShowingCard());
    // The ear's card sits centred under the notch, and the window's shape holds it.
    EXPECT_DOUBLE_EQ(layer->placedRect()->center().x(), root->width() / 2.0);
    EXPECT_GT(layer->placedRect()->top(), anchor->geometry().bottom());
    const std::optional<QRegion> visible = desk.system->visible.value(left->panel());
    ASSERT_TRUE(visible);
    EXPECT_TRUE(visible->contains(layer->card()->geometry().center()));
    // The layer stays above everything the root view adds later.
    EXPECT_EQ(root->children().last(), layer);

    center.leave(QStringLiteral("ear"));
    center.withdrawAnchor(QStringLiteral("ear"), anchor);
    center.delaySeconds = delay;
}
