#include "NotchModelFixture.h"

#include "DesignSystem/tokens/DSColor.h"
#include "Wembrel/panel/PanelKeyboardFocus.h"
#include "Wembrel/panel/ShortcutCard.h"
#include "WembrelCore/health/FeatureHealth.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quendle {

namespace {

using R = ShortcutGuide::Resolved;

QList<R> shortcutCardTestSections()
{
    return {R{QStringLiteral("In the notch"),
              {R::Line{QStringLiteral("Switch"), {QStringLiteral("⌘1–5")}},
               R::Line{QStringLiteral("Move"), {QStringLiteral("⇥")}},
               R::Line{QStringLiteral("Close"), {QStringLiteral("esc")}}},
              std::nullopt},
            R{QStringLiteral("Anywhere"),
              {R::Line{QStringLiteral("Open"), {QStringLiteral("⌃⌥N")}},
               R::Line{QStringLiteral("Palette"), {QStringLiteral("⌥Space")}}},
              QStringLiteral("after ⌃⌥N")}};
}

// A panel-sized host with the card button in its header and the card layer over it.
class ShortcutCardTest : public NotchModelTest {
protected:
    void SetUp() override
    {
        NotchModelTest::SetUp();
        open();
        panel = std::make_unique<QWidget>();
        panel->resize(708, 600);
        button = new ShortcutCardButton(*model, ShortcutCardButton::Style::inlineIcon, HomeCanvas::Slot{0, -1, 1, 1},
                                        panel.get());
        button->move(20, 60); // centre x 30
        ShortcutCardSources sources;
        sources.resolve = [this](const ShortcutGuide::Context &, const ShortcutGuide::State &state) {
            lastState = state;
            return shortcutCardTestSections();
        };
        sources.showShortcutSettings = [this] { ++settingsShown; };
        sources.health = &health;
        layer = new ShortcutCardLayer(*model, panel.get(), sources, panel.get());
        layer->resize(panel->size());
        panel->show();
    }
    void TearDown() override
    {
        panel.reset();
        NotchModelTest::TearDown();
    }

    static void click(QWidget *w, QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }

    FeatureHealth health;
    std::unique_ptr<QWidget> panel;
    ShortcutCardButton *button = nullptr;
    ShortcutCardLayer *layer = nullptr;
    ShortcutGuide::State lastState;
    int settingsShown = 0;
};

} // namespace

TEST_F(ShortcutCardTest, OpensUnderItsButtonAndClosesOnEveryWay)
{
    EXPECT_EQ(layer->card(), nullptr);
    button->button()->click();
    ASSERT_TRUE(model->shortcutCard());
    EXPECT_TRUE(hotkeys.isBound(QStringLiteral("shortcutCard.escape")));
    ASSERT_NE(layer->card(), nullptr);
    EXPECT_EQ(button->tileFill(), DS::Color::fillSelected);
    const auto place = *layer->placement();
    EXPECT_EQ(place.x, 16);
    EXPECT_EQ(place.arrowX, 14);
    EXPECT_EQ(place.full, 265);
    // The view holds the 6-point arrow above the card's body.
    EXPECT_EQ(layer->card()->geometry(), QRect(16, int(place.top) - 6, 320, 265 + 6));
    EXPECT_EQ(layer->card()->scroller(), nullptr);
    EXPECT_EQ(layer->card()->accessibleName(), QStringLiteral("Keyboard shortcuts, Home"));
    // The drawn tip is held 20 points in from the card's left edge.
    EXPECT_TRUE(layer->card()->shape().contains(QPointF(20, 1)));
    EXPECT_FALSE(layer->card()->shape().contains(QPointF(14, 1)));

    // A tap on the card stays; a tap beside it closes the card and lets Escape go.
    click(layer->card(), QPoint(100, 100));
    EXPECT_TRUE(model->shortcutCard());
    click(layer, QPoint(600, 500));
    EXPECT_FALSE(model->shortcutCard());
    EXPECT_FALSE(hotkeys.isBound(QStringLiteral("shortcutCard.escape")));
    EXPECT_EQ(layer->card(), nullptr);

    // The button toggles it; "Change shortcuts…" closes it before the settings open.
    button->toggle();
    ASSERT_NE(layer->card(), nullptr);
    button->toggle();
    EXPECT_FALSE(model->shortcutCard());
    button->toggle();
    layer->card()->changeButton()->click();
    EXPECT_FALSE(model->shortcutCard());
    EXPECT_EQ(settingsShown, 1);

    // Collapsing the panel releases the global Escape too.
    button->toggle();
    ASSERT_TRUE(hotkeys.isBound(QStringLiteral("shortcutCard.escape")));
    leaveAndCollapse();
    EXPECT_FALSE(model->shortcutCard());
    EXPECT_FALSE(hotkeys.isBound(QStringLiteral("shortcutCard.escape")));
    EXPECT_EQ(layer->card(), nullptr);
}

TEST_F(ShortcutCardTest, ShortPanelScrollsTheList)
{
    layer->resize(708, 86 + 200 + 16); // room for 200 points below the home anchor
    button->toggle();
    ASSERT_NE(layer->card(), nullptr);
    EXPECT_EQ(layer->card()->height(), 200 + 6);
    ASSERT_NE(layer->card()->scroller(), nullptr);
    EXPECT_EQ(layer->card()->scroller()->height(), 111);
    EXPECT_EQ(layer->card()->scroller()->objectName(), QStringLiteral("shortcutCard"));
}

TEST_F(ShortcutCardTest, NoAnchorNoCardAndGuideState)
{
    button->hide();
    model->toggleShortcutCard();
    ASSERT_TRUE(model->shortcutCard());
    EXPECT_EQ(layer->card(), nullptr); // no button reports an anchor

    // Only the card's own stop is focusable: the guide hears "not focusable".
    auto *publisher = new PanelFocusPublisher(panel.get(), *model);
    button->show();
    publisher->publish();
    ShortcutGuide::State state = ShortcutCardLayer::guideState(*model, {});
    EXPECT_FALSE(state.focusable);
    EXPECT_EQ(state.surfaceCount, 5);
    settings.setValue(Keys::dockHidden, QStringList{QStringLiteral("focus")});
    EXPECT_EQ(ShortcutCardLayer::guideState(*model, {}).surfaceCount, 4);
}

TEST_F(ShortcutCardTest, ButtonFocusStopOnlyWithASlot)
{
    ASSERT_NE(button->focusable(), nullptr);
    const PanelFocusEntry entry = button->focusable()->entry();
    EXPECT_EQ(entry.item.id, QStringLiteral("shortcuts.icon"));
    EXPECT_EQ(entry.label, QStringLiteral("Keyboard shortcuts"));
    entry.activate();
    EXPECT_TRUE(model->shortcutCard());
    entry.activate(); // the same entry closes it: the action reads the card's state when it runs
    EXPECT_FALSE(model->shortcutCard());

    ShortcutCardButton plain(*model, ShortcutCardButton::Style::circle, std::nullopt);
    EXPECT_EQ(plain.focusable(), nullptr);
    EXPECT_EQ(plain.button()->toolTip(), QStringLiteral("Keyboard shortcuts · ?"));
    EXPECT_EQ(plain.size(), QSize(28, 28));
}

} // namespace quendle
