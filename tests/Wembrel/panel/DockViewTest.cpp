#include "NotchModelFixture.h"

#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "Wembrel/panel/DockView.h"
#include "WembrelCore/hovercards/HoverCardKeys.h"
#include "WembrelCore/notch/NotchKeys.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>

namespace quendle {

namespace {

// A dock on a model opened on a fixed clock, with counters for the host's actions.
class DockViewTest : public NotchModelTest {
protected:
    void SetUp() override
    {
        NotchModelTest::SetUp();
        open();
        cards.setClock([] { return 100.0; });
    }

    DockView &makeDock()
    {
        DockServices s;
        s.unread = [this] { return unread; };
        s.updateVersion = [this] { return update; };
        s.devSummary = [this] { return devSummary; };
        s.openPalette = [this] { ++palette; };
        s.openSettings = [this] { ++settingsOpened; };
        s.showUpdateSettings = [this] { ++updatePage; };
        s.cards = &cards;
        dock = std::make_unique<DockView>(*model, s);
        dock->show();
        return *dock;
    }

    void tearDownDock() { dock.reset(); }
    void TearDown() override
    {
        dock.reset();
        NotchModelTest::TearDown();
    }

    static void enter(QWidget *w)
    {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w, &e);
    }

    HoverCardCenter cards;
    std::unique_ptr<DockView> dock;
    int unread = 0;
    std::optional<QString> update;
    std::optional<QString> devSummary;
    int palette = 0;
    int settingsOpened = 0;
    int updatePage = 0;
};

QStringList menuTexts(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("—") : a->text() + (a->isEnabled() ? "" : " (off)"));
    return out;
}

} // namespace

TEST_F(DockViewTest, GeometryOfTheDefaultDock)
{
    DockView &d = makeDock();
    // Five items 44 wide, 4 apart, 4 in from each end; then 12; then three 44-point circles 8 apart.
    EXPECT_EQ(d.surfacesCapsule()->size(), QSize(4 + 5 * 44 + 4 * 4 + 4, 44));
    EXPECT_EQ(d.utilityGroup()->size(), QSize(3 * 44 + 2 * 8, 44));
    EXPECT_EQ(d.dockRow()->width(), 244 + 12 + 148);
    EXPECT_EQ(d.surfaceButtons().at(1)->geometry().size(), QSize(44, 36));
    EXPECT_EQ(d.surfaceButtons().at(1)->mapTo(d.surfacesCapsule(), QPoint(0, 0)), QPoint(4 + 48, 4));
    EXPECT_FALSE(d.overflowCapsule()->isVisible());
    EXPECT_EQ(d.moreButton(), nullptr);
    EXPECT_EQ(model->config().dockWidth, 404);
    // The selection capsule sits under Home.
    ASSERT_TRUE(d.surfacesCapsule()->highlight());
    EXPECT_EQ(d.surfacesCapsule()->highlight()->topLeft(), QPointF(4, 4));
}

TEST_F(DockViewTest, UnchangedWidthWritesNothing)
{
    DockView &d = makeDock();
    const auto configChanges = countSignals(model.get(), &NotchModel::configChanged);
    d.resize(d.width() + 30, d.height());
    d.refresh();
    EXPECT_EQ(*configChanges, 0);
}

TEST_F(DockViewTest, OverflowMenuOpensNavigatesAndCloses)
{
    settings.setValue(Keys::dockOverflow, QStringList{QStringLiteral("dev"), QStringLiteral("stash")});
    DockView &d = makeDock();
    ASSERT_EQ(d.surfaceButtons().size(), 3);
    ASSERT_NE(d.moreButton(), nullptr);
    EXPECT_EQ(d.surfaceButtons().at(2)->toolTip(), QStringLiteral("System · Ctrl+3"));

    d.moreButton()->click();
    EXPECT_TRUE(model->overflowOpen());
    EXPECT_TRUE(d.moreButton()->isSelected());
    ASSERT_TRUE(d.overflowCapsule()->isVisible());
    ASSERT_EQ(d.overflowButtons().size(), 2);
    EXPECT_EQ(d.overflowButtons().at(1)->toolTip(), QStringLiteral("Vozaz · Ctrl+5"));
    EXPECT_EQ(model->config().overflowWidth, d.overflowCapsule()->sizeHint().width());
    // The overflow capsule hangs 8 points below the dock row, centred.
    EXPECT_EQ(d.overflowCapsule()->y(), d.dockRow()->height() + 8);

    d.overflowButtons().at(1)->click();
    settle();
    EXPECT_EQ(model->surface(), Surface::stash);
    EXPECT_FALSE(model->overflowOpen());
    EXPECT_FALSE(d.overflowCapsule()->isVisible());
    // The current surface lives in More: More carries the selection.
    EXPECT_TRUE(d.moreButton()->isSelected());
    EXPECT_EQ(d.surfacesCapsule()->highlight()->x(), 4 + 3 * 48);
}

TEST_F(DockViewTest, UtilityButtonsFollowInboxUnreadAndUpdates)
{
    unread = 3;
    update = QStringLiteral("1.2.0");
    DockView &d = makeDock();
    const auto buttons = d.utilityButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("Notifications · 3 unread"));
    EXPECT_TRUE(buttons[1]->utility().dot);
    EXPECT_EQ(buttons[1]->dotColor(), DS::Color::primary);
    EXPECT_EQ(buttons[1]->dotRect(), QRectF(44 - 17, 10, 7, 7));
    EXPECT_EQ(buttons[2]->accessibleName(), QStringLiteral("Settings · Update available — 1.2.0"));
    EXPECT_EQ(buttons[2]->dotColor(), DS::Color::info);

    buttons[0]->click();
    EXPECT_EQ(palette, 1);
    buttons[2]->click();
    EXPECT_EQ(updatePage, 1);
    EXPECT_EQ(settingsOpened, 0);

    d.utilityButtons()[1]->click();
    settle();
    EXPECT_EQ(model->detail(), QStringLiteral("inbox"));
    EXPECT_EQ(d.utilityButtons()[1]->utility().symbol, QStringLiteral("bell.fill"));
    EXPECT_EQ(d.utilityButtons()[1]->symbolColor(), DS::Color::onAccent);
    // No surface item is selected beneath a detail page.
    for (DockItemButton *b : d.surfaceButtons())
        EXPECT_FALSE(b->isSelected());
    d.utilityButtons()[1]->click();
    settle();
    EXPECT_FALSE(model->detail());
}

TEST_F(DockViewTest, DevHoverCardOrTooltip)
{
    DockView &d = makeDock();
    DockItemButton *dev = d.surfaceButtons().at(1);
    // Nothing to report: no card, the tooltip shows.
    enter(dev);
    EXPECT_EQ(dev->toolTip(), QStringLiteral("Dev · Ctrl+2"));
    EXPECT_FALSE(cards.inside());

    devSummary = QStringLiteral("1 agent waiting · 1 container exited");
    enter(dev);
    EXPECT_EQ(dev->toolTip(), QString());
    EXPECT_EQ(cards.inside(), QStringLiteral("dock.Dev"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(dev, &leave);

    // Hover cards switched off: the centre is never called and the tooltip stays.
    settings.setValue(Keys::hoverCards, false);
    HoverCardCenter quiet;
    quiet.setClock([] { return 0.0; });
    DockServices s;
    s.devSummary = [this] { return devSummary; };
    s.cards = &quiet;
    DockView off(*model, s);
    DockItemButton *offDev = off.surfaceButtons().at(1);
    enter(offDev);
    EXPECT_EQ(offDev->toolTip(), QStringLiteral("Dev · Ctrl+2"));
    EXPECT_EQ(quiet.storedContents(), 0);
    EXPECT_FALSE(quiet.inside());
}

TEST_F(DockViewTest, ItemMenus)
{
    settings.setValue(Keys::dockOverflow, QStringList{QStringLiteral("focus"), QStringLiteral("system")});
    DockView &d = makeDock();
    std::unique_ptr<QMenu> home(d.menuFor(Surface::home, nullptr));
    EXPECT_EQ(menuTexts(home.get()), QStringList{QStringLiteral("Edit Dock…")});
    std::unique_ptr<QMenu> dev(d.menuFor(Surface::dev, nullptr));
    EXPECT_EQ(menuTexts(dev.get()), (QStringList{"Move Left (off)", "Move Right", "Move to More", "Hide from Dock",
                                                 "—", "Edit Dock…"}));
    // The last surface of the dock row cannot move right, though More follows it.
    std::unique_ptr<QMenu> stash(d.menuFor(Surface::stash, nullptr));
    EXPECT_EQ(menuTexts(stash.get()).at(1), QStringLiteral("Move Right (off)"));
    std::unique_ptr<QMenu> focus(d.menuFor(Surface::focus, nullptr));
    EXPECT_EQ(menuTexts(focus.get()), (QStringList{"Move Left (off)", "Move Right", "Move to Dock", "Hide from Dock",
                                                   "—", "Edit Dock…"}));

    // Hiding the current surface goes home and stores the three lists.
    model->showSurface(Surface::dev);
    settle();
    std::unique_ptr<QMenu> again(d.menuFor(Surface::dev, nullptr));
    again->actions().at(3)->trigger();
    settle();
    EXPECT_EQ(model->surface(), Surface::home);
    EXPECT_EQ(settings.value(Keys::dockHidden), QStringList{QStringLiteral("dev")});
    EXPECT_EQ(settings.value(Keys::dockOrder).size(), 5);
    EXPECT_EQ(d.surfaceButtons().size(), 2);

    std::unique_ptr<QMenu> edit(d.menuFor(Surface::home, nullptr));
    edit->actions().at(0)->trigger();
    settle();
    EXPECT_EQ(model->detail(), QStringLiteral("dockEditor"));
}

} // namespace quendle

#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/panel/DockSnapshots.h"

#include <QDir>
#include <QFileInfo>

namespace quendle {

TEST(DockSnapshots, RenderTheDockEditorMenuAndShortcutCard)
{
    registerDockSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    ASSERT_GT(SnapshotCatalogue::writeAll(dir, QStringLiteral("panel/")), 0);
    for (const char *name : {"dock", "dock-overflow", "dock-editor", "dock-menu", "shortcut-card", "shortcut-card-cut",
                             "adaptive-pills"})
        EXPECT_GT(QFileInfo(dir + QStringLiteral("/panel/") + QLatin1StringView(name) + QStringLiteral(".png")).size(),
                  0)
            << name;
}

} // namespace quendle
