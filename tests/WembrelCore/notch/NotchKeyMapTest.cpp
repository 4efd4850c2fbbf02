#include "WembrelCore/notch/NotchKeyMap.h"

#include <gtest/gtest.h>

#include <Qt>

using namespace quendle;
using namespace quendle::NotchKeys;
using A = NotchKeys::Action;
using Kd = NotchKeys::Action::Kind;
using M = PanelFocus::Move;
using SK = PanelScrollKeys::Key;

namespace {

Press key(std::uint16_t code)
{
    Press p;
    p.keyCode = code;
    return p;
}

template <typename F>
Press with(std::uint16_t code, F change)
{
    Press p = key(code);
    change(p);
    return p;
}

} // namespace

TEST(NotchKeys, ActionTable)
{
    struct Row {
        const char *name;
        Press press;
        std::optional<A> action;
    };
    const Row rows[] = {
        {"not the notch window", with(53, [](Press &p) { p.isNotchWindow = false; }), std::nullopt},
        {"escape while closed", with(53, [](Press &p) { p.expanded = false; }), A::of(Kd::escape)},
        {"escape leaves the text field during keyboard navigation",
         with(53, [](Press &p) { p.editingText = true; p.keyboardSession = true; }), A::of(Kd::leaveText)},
        {"escape while editing without keyboard navigation", with(53, [](Press &p) { p.editingText = true; }),
         A::of(Kd::escape)},
        {"other keys while closed", with(125, [](Press &p) { p.expanded = false; }), std::nullopt},
        {"command E", with(14, [](Press &p) { p.command = true; }), A::of(Kd::editHome)},
        {"command E while editing text", with(14, [](Press &p) { p.command = true; p.editingText = true; }),
         std::nullopt},
        {"command 5 while editing text",
         with(23, [](Press &p) { p.command = true; p.editingText = true; p.digit = 5; }), A::surface(5)},
        {"command 0", with(29, [](Press &p) { p.command = true; p.digit = 0; }), std::nullopt},
        {"other command key", with(0, [](Press &p) { p.command = true; }), std::nullopt},
        {"editing text swallows nothing", with(125, [](Press &p) { p.editingText = true; }), std::nullopt},
        {"control tab", with(48, [](Press &p) { p.control = true; }), A::section(1)},
        {"control shift tab", with(48, [](Press &p) { p.control = true; p.shift = true; }), A::section(-1)},
        {"shift slash without a character", with(44, [](Press &p) { p.shift = true; }), A::of(Kd::shortcuts)},
        {"reported question mark", with(99, [](Press &p) { p.character = QStringLiteral("?"); }),
         A::of(Kd::shortcuts)},
        {"shift slash reporting another character",
         with(44, [](Press &p) { p.shift = true; p.character = QStringLiteral("_"); }), std::nullopt},
        {"option shift slash", with(44, [](Press &p) { p.shift = true; p.option = true; }), std::nullopt},
        {"slash without shift", with(44, [](Press &p) { p.focusable = true; }), std::nullopt},
        {"repeated question mark", with(44, [](Press &p) { p.shift = true; p.isRepeat = true; }), A::of(Kd::ignore)},
        {"down scrolls without focusable items", key(125), A::scroll(SK::down)},
        {"up scrolls without focusable items", key(126), A::scroll(SK::up)},
        {"page down without focusable items", key(121), A::scroll(SK::pageDown)},
        {"home without focusable items", key(115), A::scroll(SK::home)},
        {"left without focusable items", key(123), std::nullopt},
        {"return without focusable items", key(36), std::nullopt},
        {"down moves focus", with(125, [](Press &p) { p.focusable = true; }), A::focus(M::down)},
        {"tab", with(48, [](Press &p) { p.focusable = true; }), A::focus(M::next)},
        {"shift tab", with(48, [](Press &p) { p.focusable = true; p.shift = true; }), A::focus(M::previous)},
        {"option left while editing Home",
         with(123, [](Press &p) { p.focusable = true; p.option = true; p.homeEditing = true; }), A::reorder(M::left)},
        {"option left otherwise", with(123, [](Press &p) { p.focusable = true; p.option = true; }), A::focus(M::left)},
        {"return", with(36, [](Press &p) { p.focusable = true; }), A::of(Kd::activate)},
        {"option enter", with(76, [](Press &p) { p.focusable = true; p.option = true; }), A::of(Kd::alternate)},
        {"repeated return", with(36, [](Press &p) { p.focusable = true; p.isRepeat = true; }), A::of(Kd::ignore)},
        {"space", with(49, [](Press &p) { p.focusable = true; }), A::of(Kd::primary)},
        {"space while editing Home", with(49, [](Press &p) { p.focusable = true; p.homeEditing = true; }),
         A::of(Kd::resize)},
        {"repeated space", with(49, [](Press &p) { p.focusable = true; p.isRepeat = true; }), A::of(Kd::ignore)},
        {"delete while editing Home", with(51, [](Press &p) { p.focusable = true; p.homeEditing = true; }),
         A::of(Kd::remove)},
        {"delete on a deletable item", with(117, [](Press &p) { p.focusable = true; p.deletable = true; }),
         A::of(Kd::deleteItem)},
        {"repeated delete on a deletable item",
         with(51, [](Press &p) { p.focusable = true; p.deletable = true; p.isRepeat = true; }), A::of(Kd::ignore)},
        {"repeated delete on another item", with(51, [](Press &p) { p.focusable = true; p.isRepeat = true; }),
         std::nullopt},
        {"page up with focusable items", with(116, [](Press &p) { p.focusable = true; }), A::scroll(SK::pageUp)},
        {"end with focusable items", with(119, [](Press &p) { p.focusable = true; }), A::scroll(SK::end)},
        {"a letter with focusable items", with(0, [](Press &p) { p.focusable = true; }), std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(action(row.press), row.action);
    }
}

TEST(SwipeGate, ScrubsOnlyAnOpenSurface)
{
    EXPECT_TRUE(SwipeGate::shouldScrub(true, false, false));
    EXPECT_FALSE(SwipeGate::shouldScrub(true, true, false));
    EXPECT_FALSE(SwipeGate::shouldScrub(true, false, true));
    EXPECT_FALSE(SwipeGate::shouldScrub(false, false, false));
}

TEST(NotchKeys, QtKeysTranslateToTheMapsCodes)
{
    struct Row {
        int qtKey;
        std::optional<std::uint16_t> code;
    };
    const Row rows[] = {
        {Qt::Key_Escape, Code::escape},   {Qt::Key_E, Code::e},
        {Qt::Key_Tab, Code::tab},         {Qt::Key_Backtab, Code::tab},
        {Qt::Key_Slash, Code::slash},     {Qt::Key_Question, Code::slash},
        {Qt::Key_Left, Code::left},       {Qt::Key_Right, Code::right},
        {Qt::Key_Up, Code::up},           {Qt::Key_Down, Code::down},
        {Qt::Key_Return, Code::returnKey}, {Qt::Key_Enter, Code::enter},
        {Qt::Key_Space, Code::space},     {Qt::Key_Backspace, Code::deleteKey},
        {Qt::Key_Delete, Code::forwardDelete}, {Qt::Key_Home, 115},
        {Qt::Key_PageUp, 116},            {Qt::Key_End, 119},
        {Qt::Key_PageDown, 121},          {Qt::Key_F5, std::nullopt},
        {Qt::Key_A, std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Code::fromQtKey(row.qtKey), row.code) << row.qtKey;
    // The paging keys reach the scroll keys through the same codes.
    EXPECT_EQ(PanelScrollKeys::key(*Code::fromQtKey(Qt::Key_PageDown)), SK::pageDown);
    EXPECT_EQ(action(key(*Code::fromQtKey(Qt::Key_Home))), A::scroll(SK::home));
}
