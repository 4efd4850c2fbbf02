#include "NotchModelFixture.h"

#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/DSMenuLabel.h"
#include "Wembrel/panel/DockEditorView.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "WembrelCore/notch/NotchKeys.h"

#include <QApplication>
#include <QVBoxLayout>

namespace quendle {

namespace {

class DockEditorViewTest : public NotchModelTest {
protected:
    void SetUp() override
    {
        NotchModelTest::SetUp();
        open();
    }
    void TearDown() override
    {
        editor.reset();
        NotchModelTest::TearDown();
    }
    DockEditorView &makeEditor()
    {
        editor = std::make_unique<DockEditorView>(*model);
        editor->resize(560, 320);
        editor->show();
        return *editor;
    }
    std::unique_ptr<DockEditorView> editor;
};

QStringList labelsOf(QWidget *row)
{
    QStringList out;
    for (DSLabel *l : row->findChildren<DSLabel *>())
        out << l->text();
    return out;
}

} // namespace

TEST_F(DockEditorViewTest, RowsAndTheirControls)
{
    DockEditorView &e = makeEditor();
    QWidget *home = e.rowWidget(Surface::home);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->height(), 44);
    EXPECT_TRUE(labelsOf(home).contains(QStringLiteral("Always shown")));
    EXPECT_EQ(e.upButton(Surface::home), nullptr);
    EXPECT_EQ(e.placementMenu(Surface::home), nullptr);

    EXPECT_FALSE(e.upButton(Surface::dev)->isEnabled()); // directly below Home
    EXPECT_TRUE(e.downButton(Surface::dev)->isEnabled());
    EXPECT_TRUE(e.upButton(Surface::system)->isEnabled());
    EXPECT_FALSE(e.downButton(Surface::system)->isEnabled()); // last row
    EXPECT_EQ(e.upButton(Surface::stash)->toolTip(), QStringLiteral("Move Vozaz up"));
    EXPECT_EQ(e.placementMenu(Surface::stash)->accessibleName(), QStringLiteral("Vozaz placement"));
    // The rows stand in the card in order, one under the other.
    EXPECT_LT(e.rowWidget(Surface::dev)->mapTo(&e, QPoint()).y(), e.rowWidget(Surface::stash)->mapTo(&e, QPoint()).y());
}

TEST_F(DockEditorViewTest, MovesWriteTheOrderOnlyAndResetRestores)
{
    settings.setValue(Keys::dockOverflow, QStringList{QStringLiteral("stash")});
    DockEditorView &e = makeEditor();
    e.downButton(Surface::dev)->click();
    EXPECT_EQ(settings.value(Keys::dockOrder), (QStringList{"home", "stash", "dev", "focus", "system"}));
    EXPECT_EQ(settings.value(Keys::dockOverflow), QStringList{QStringLiteral("stash")});
    // The page redraws from the settings.
    EXPECT_EQ(e.rows().at(1).surface, Surface::stash);
    EXPECT_FALSE(e.upButton(Surface::stash)->isEnabled());

    static_cast<QAbstractButton *>(e.resetButton())->click();
    EXPECT_EQ(model->dockLayout(), DockLayout());
    EXPECT_EQ(e.rows().at(1).surface, Surface::dev);
    EXPECT_EQ(model->surface(), Surface::home);
}

TEST_F(DockEditorViewTest, KeyboardCyclesTheFocusedRowsPlacement)
{
    DockEditorView &e = makeEditor();
    auto *publisher = new PanelFocusPublisher(&e, *model);
    publisher->publish();
    ASSERT_EQ(model->focusEntries().size(), 5);
    EXPECT_EQ(model->focusEntries().at(2).item, (PanelFocus::Item{QStringLiteral("dockEditor.stash"), {0, 2, 1, 1}}));

    model->moveFocus(PanelFocus::Move::down);
    model->moveFocus(PanelFocus::Move::down);
    model->moveFocus(PanelFocus::Move::down);
    ASSERT_EQ(model->focus().id(), QStringLiteral("dockEditor.stash"));
    QWidget *row = e.rowWidget(Surface::stash);
    auto *ring = row->findChild<PanelFocusRing *>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry(), row->rect());

    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        // The rebuilt page publishes its rows again; the action reads the layout when it runs.
        publisher->publish();
        model->activateFocus();
        seen << enumName(model->dockLayout().placement(Surface::stash));
    }
    EXPECT_EQ(seen, (QStringList{"overflow", "off", "dock", "overflow"}));
}

TEST(PanelKeyboardFocus, RowOffsetsNestAndEntriesFollowTheTree)
{
    PanelFocusState focus;
    QWidget root;
    auto *outer = new QWidget(&root);
    auto *inner = new QWidget(outer);
    auto *plain = new QWidget(&root);
    panelFocusRowOffset(outer, 2);
    panelFocusRowOffset(inner, 3);
    new PanelFocusable(inner, QStringLiteral("deep"), HomeCanvas::Slot{0, -1, 1, 1}, 8, std::nullopt, {}, focus);
    new PanelFocusable(outer, QStringLiteral("outer"), HomeCanvas::Slot{1, -1, 1, 1}, 8, QStringLiteral("Outer"), {},
                       focus);
    new PanelFocusable(plain, QStringLiteral("plain"), HomeCanvas::Slot{0, 0, 1, 1}, 8, std::nullopt, {}, focus);
    auto *hidden = new QWidget(&root);
    new PanelFocusable(hidden, QStringLiteral("hidden"), HomeCanvas::Slot{}, 8, std::nullopt, {}, focus);
    hidden->hide();

    const QList<PanelFocusEntry> entries = collectPanelFocusEntries(&root);
    QStringList ids;
    for (const auto &e : entries)
        ids << e.item.id + QStringLiteral("@") + QString::number(e.item.slot.row);
    EXPECT_EQ(ids, (QStringList{"outer@1", "deep@4", "plain@0"}));

    QList<PanelFocusEntry> sometimes;
    panelFocusEntry(sometimes, std::nullopt, {}, std::nullopt, [] {});
    panelFocusEntry(sometimes, QStringLiteral("row"), HomeCanvas::Slot{0, 5, 1, 1}, QStringLiteral("Row"), [] {});
    ASSERT_EQ(sometimes.size(), 1);
    EXPECT_EQ(sometimes[0].item.slot.row, 5);
    EXPECT_FALSE(sometimes[0].remove);

    PanelFocusRotor rotor(QStringLiteral("Items"));
    EXPECT_TRUE(rotor.update(entries));
    EXPECT_FALSE(rotor.update(entries));
    EXPECT_EQ(rotor.entries().at(0).label, QStringLiteral("Items 1"));
    EXPECT_EQ(rotor.entries().at(1).label, QStringLiteral("Outer"));
}

TEST(PanelKeyboardFocus, RingShowsOnlyWhileVisibleAndFocused)
{
    PanelFocusState focus;
    QWidget row;
    row.resize(200, 30);
    auto *f = new PanelFocusable(&row, QStringLiteral("a"), HomeCanvas::Slot{}, 20, std::nullopt, {}, focus);
    row.show();
    EXPECT_FALSE(f->ring()->isVisible());
    focus.setId(QStringLiteral("a"));
    EXPECT_FALSE(f->ring()->isVisible());
    focus.setVisible(true);
    EXPECT_TRUE(f->ring()->isVisible());
    EXPECT_TRUE(f->ring()->testAttribute(Qt::WA_TransparentForMouseEvents));
    focus.setId(QStringLiteral("b"));
    EXPECT_FALSE(f->ring()->isVisible());
}

} // namespace quendle

#include "FakeNotchScreens.h"
#include "FakeNotchWindowSystem.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindows.h"

#include <QKeyEvent>

namespace quendle {

// Real key presses through the notch window's key handling move the ring over the
// editor's rows and cycle the focused row's placement.
TEST(DockEditorKeys, TabAndReturnDriveTheEditorRows)
{
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    model.animationsEnabled = false;
    FakeNotchScreens screens;
    screens.list = {FakeNotchScreens::screen("main", QRect(0, 0, 1920, 1080), 28)};
    FakeNotchWindowSystem system;
    auto windows = std::make_unique<NotchWindows>(model, screens, system);
    NotchWindowController *window = windows->controllers().at(0);
    model.send(NotchEvent::click());
    ASSERT_EQ(model.presentation(), NotchPresentation::expanded);

    DockEditorView editor(model);
    editor.resize(560, 320);
    editor.show();
    PanelFocusPublisher publisher(&editor, model);
    publisher.publish();

    const auto press = [&](int code, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, code, mods, text);
        return window->handleKey(&e);
    };
    EXPECT_TRUE(press(Qt::Key_Tab, QStringLiteral("\t")));
    EXPECT_EQ(model.focus().id(), QStringLiteral("dockEditor.home"));
    EXPECT_TRUE(press(Qt::Key_Tab, QStringLiteral("\t")));
    EXPECT_TRUE(press(Qt::Key_Down));
    ASSERT_EQ(model.focus().id(), QStringLiteral("dockEditor.stash"));
    EXPECT_TRUE(editor.rowWidget(Surface::stash)->findChild<PanelFocusRing *>()->isVisible());
    EXPECT_FALSE(editor.rowWidget(Surface::dev)->findChild<PanelFocusRing *>()->isVisible());

    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(press(Qt::Key_Return, QStringLiteral("\r")));
        publisher.publish();
        seen << enumName(model.dockLayout().placement(Surface::stash));
    }
    EXPECT_EQ(seen, (QStringList{"overflow", "off", "dock", "overflow"}));
    // The rebuilt row draws the ring once it is shown.
    EXPECT_FALSE(editor.rowWidget(Surface::stash)->findChild<PanelFocusRing *>()->isHidden());
    // Home's row cycles nothing.
    EXPECT_TRUE(press(Qt::Key_Tab, QStringLiteral("\t"), Qt::ShiftModifier));
    EXPECT_TRUE(press(Qt::Key_Tab, QStringLiteral("\t"), Qt::ShiftModifier));
    ASSERT_EQ(model.focus().id(), QStringLiteral("dockEditor.home"));
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(model.dockLayout(), DockLayout({}, {}, {QStringLiteral("stash")}));

    // The notch panels go before the next test looks for panels.
    windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace quendle
