#include "NotchModelFixture.h"

#include <functional>

namespace quendle {

namespace {
const QString mediaKey = QStringLiteral("media.pin.escape");
const QString cardKey = QStringLiteral("shortcutCard.escape");
} // namespace

TEST_F(NotchModelTest, MediaPinBindsEscapeOnlyOnAnOpenPanel)
{
    model->setMediaPinned(true);
    EXPECT_FALSE(model->mediaPinned());
    EXPECT_FALSE(hotkeys.isBound(mediaKey));

    open();
    model->setMediaPinned(true);
    EXPECT_TRUE(model->mediaPinned());
    EXPECT_TRUE(model->pins().contains(PinReasons::Reason::media));
    ASSERT_TRUE(hotkeys.isBound(mediaKey));
    EXPECT_EQ(hotkeys.combo(mediaKey), (KeyCombo{53, KeyModifiers{}}));
}

TEST_F(NotchModelTest, MediaPinEscapeFollowsThePointerOnAndOffTheNotch)
{
    open();
    model->setMediaPinned(true);
    model->send(NotchEvent::hoverExit());
    EXPECT_FALSE(hotkeys.isBound(mediaKey));
    EXPECT_TRUE(model->mediaPinned());
    scheduler.advance(6);
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded); // the pin holds the panel
    model->send(NotchEvent::hoverEnter());
    EXPECT_TRUE(hotkeys.isBound(mediaKey));

    // The global key releases only the pin; the panel then collapses as usual.
    ASSERT_TRUE(hotkeys.press(mediaKey));
    EXPECT_FALSE(model->mediaPinned());
    EXPECT_FALSE(hotkeys.isBound(mediaKey));
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
    leaveAndCollapse();
    EXPECT_EQ(model->presentation(), NotchPresentation::closed);
}

TEST_F(NotchModelTest, EveryWayOutOfTheMediaPinReleasesItsEscapeKey)
{
    struct Path {
        const char *name;
        std::function<void(NotchModel &)> leave;
    };
    const QList<Path> paths{
        {"unpin", [](NotchModel &m) { m.setMediaPinned(false); }},
        {"escape", [](NotchModel &m) { m.escape(); }},
        {"global key", [this](NotchModel &) { hotkeys.press(mediaKey); }},
        {"open detail", [](NotchModel &m) { m.openDetail(QStringLiteral("weather")); }},
        {"close detail", [](NotchModel &m) { m.closeDetail(); }},
        {"show surface", [](NotchModel &m) { m.showSurface(Surface::system); }},
        {"collapse", [](NotchModel &m) { m.send(NotchEvent::click()); }},
    };
    for (const Path &path : paths) {
        makeModel();
        open();
        model->openDetail(QStringLiteral("media"));
        settle();
        model->setMediaPinned(true);
        ASSERT_TRUE(hotkeys.isBound(mediaKey)) << path.name;
        path.leave(*model);
        EXPECT_FALSE(model->mediaPinned()) << path.name;
        EXPECT_FALSE(model->pins().contains(PinReasons::Reason::media)) << path.name;
        EXPECT_FALSE(hotkeys.isBound(mediaKey)) << path.name;
    }
}

TEST_F(NotchModelTest, KeyboardSessionLeavesEscapeToThePanel)
{
    open();
    model->beginKeyboardSession();
    model->setMediaPinned(true);
    EXPECT_TRUE(model->pins().contains(PinReasons::Reason::media));
    EXPECT_FALSE(hotkeys.isBound(mediaKey));
    model->send(NotchEvent::hoverEnter());
    EXPECT_FALSE(hotkeys.isBound(mediaKey));
    model->toggleShortcutCard();
    EXPECT_TRUE(model->shortcutCard());
    EXPECT_FALSE(hotkeys.isBound(cardKey));
    // Leaving the notch keeps the card during a session.
    model->send(NotchEvent::hoverExit());
    EXPECT_TRUE(model->shortcutCard());
}

TEST_F(NotchModelTest, EveryWayOutOfTheShortcutCardReleasesItsEscapeKey)
{
    struct Path {
        const char *name;
        std::function<void(NotchModel &)> leave;
    };
    const QList<Path> paths{
        {"dismiss", [](NotchModel &m) { m.dismissShortcutCard(); }},
        {"escape", [](NotchModel &m) { m.escape(); }},
        {"global key", [this](NotchModel &) { hotkeys.press(cardKey); }},
        {"pointer leaves", [](NotchModel &m) { m.send(NotchEvent::hoverExit()); }},
        {"collapse", [](NotchModel &m) { m.send(NotchEvent::click()); }},
        {"another place", [this](NotchModel &m) {
             m.showSurface(Surface::dev);
             settle();
         }},
    };
    for (const Path &path : paths) {
        makeModel();
        open();
        model->toggleShortcutCard();
        ASSERT_EQ(model->shortcutCard(), ShortcutGuide::Context::home()) << path.name;
        ASSERT_TRUE(hotkeys.isBound(cardKey)) << path.name;
        path.leave(*model);
        EXPECT_FALSE(model->shortcutCard()) << path.name;
        EXPECT_FALSE(hotkeys.isBound(cardKey)) << path.name;
    }
}

TEST_F(NotchModelTest, ShortcutCardNeedsAnOpenPanelAPlaceWithKeysAndNoCardShown)
{
    model->toggleShortcutCard();
    EXPECT_FALSE(model->shortcutCard());
    open();
    model->openDetail(QStringLiteral("weather"));
    settle();
    model->toggleShortcutCard();
    EXPECT_FALSE(model->shortcutCard());
    model->closeDetail();
    settle();
    model->toggleShortcutCard();
    ASSERT_TRUE(model->shortcutCard());
    hotkeys.log.clear();
    model->toggleShortcutCard(); // a shown card stays
    EXPECT_TRUE(model->shortcutCard());
    EXPECT_TRUE(hotkeys.log.isEmpty());
}

TEST_F(NotchModelTest, KeyboardSessionTakesOverBoundEscapeKeysAndHandsThemBack)
{
    open();
    model->setMediaPinned(true);
    model->toggleShortcutCard();
    ASSERT_TRUE(hotkeys.isBound(mediaKey));
    ASSERT_TRUE(hotkeys.isBound(cardKey));
    model->beginKeyboardSession();
    EXPECT_FALSE(hotkeys.isBound(mediaKey));
    EXPECT_FALSE(hotkeys.isBound(cardKey));
    model->endKeyboardSession();
    EXPECT_TRUE(hotkeys.isBound(mediaKey)); // the pointer still rests on the notch
    EXPECT_TRUE(hotkeys.isBound(cardKey));
}

TEST_F(NotchModelTest, DestroyedModelLeavesNoGlobalEscapeBehind)
{
    open();
    model->setMediaPinned(true);
    model->toggleShortcutCard();
    model.reset();
    EXPECT_FALSE(hotkeys.isBound(mediaKey));
    EXPECT_FALSE(hotkeys.isBound(cardKey));
}

TEST_F(NotchModelTest, ModelWithoutCardKeysNeverBindsGlobalEscape)
{
    makeModel(false);
    open();
    model->setMediaPinned(true);
    model->toggleShortcutCard();
    model->send(NotchEvent::hoverExit());
    model->send(NotchEvent::hoverEnter());
    EXPECT_TRUE(hotkeys.log.isEmpty());
}

} // namespace quendle
