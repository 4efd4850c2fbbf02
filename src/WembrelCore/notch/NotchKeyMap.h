#pragma once

#include "WembrelCore/panel/PanelFocus.h"
#include "WembrelCore/panel/PanelScroll.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace quendle {

// The keyboard map of the open notch: what one key press means, if anything.
namespace NotchKeys {

// Virtual key codes of the platform keyboard.
namespace Code {
inline constexpr std::uint16_t escape = 53;
inline constexpr std::uint16_t e = 14;
inline constexpr std::uint16_t tab = 48;
inline constexpr std::uint16_t slash = 44;
inline constexpr std::uint16_t left = 123;
inline constexpr std::uint16_t right = 124;
inline constexpr std::uint16_t down = 125;
inline constexpr std::uint16_t up = 126;
inline constexpr std::uint16_t returnKey = 36;
inline constexpr std::uint16_t enter = 76;
inline constexpr std::uint16_t space = 49;
inline constexpr std::uint16_t deleteKey = 51;
inline constexpr std::uint16_t forwardDelete = 117;
// The focus move of an arrow key code.
std::optional<PanelFocus::Move> arrow(std::uint16_t keyCode);
// The code the map uses for a key as Qt reports it (a Qt::Key value); none
// for keys the map never names. Lets the X11 window feed its key events in.
std::optional<std::uint16_t> fromQtKey(int qtKey);
} // namespace Code

struct Action {
    enum class Kind {
        surface,  // number: the digit typed with Command
        scroll,   // key
        focus,    // move
        reorder,  // move: the focused Home widget
        section,  // number: +1 or -1
        escape,
        activate,
        primary,
        alternate,
        remove,
        resize,
        deleteItem,
        editHome,
        leaveText,
        ignore, // swallow the key
        shortcuts,
    };

    Kind kind = Kind::ignore;
    int number = 0;
    PanelScrollKeys::Key key = PanelScrollKeys::Key::up;
    PanelFocus::Move move = PanelFocus::Move::next;

    static Action of(Kind kind) { return {kind, 0, PanelScrollKeys::Key::up, PanelFocus::Move::next}; }
    static Action surface(int digit) { return {Kind::surface, digit, PanelScrollKeys::Key::up, PanelFocus::Move::next}; }
    static Action scroll(PanelScrollKeys::Key key) { return {Kind::scroll, 0, key, PanelFocus::Move::next}; }
    static Action focus(PanelFocus::Move move) { return {Kind::focus, 0, PanelScrollKeys::Key::up, move}; }
    static Action reorder(PanelFocus::Move move) { return {Kind::reorder, 0, PanelScrollKeys::Key::up, move}; }
    static Action section(int step) { return {Kind::section, step, PanelScrollKeys::Key::up, PanelFocus::Move::next}; }

    friend bool operator==(const Action &, const Action &) = default;
};

// One key press and the state of the panel it lands on.
struct Press {
    std::uint16_t keyCode = 0;
    bool command = false;
    std::optional<int> digit; // the digit the key types
    bool isNotchWindow = true;
    bool expanded = true;
    bool editingText = false;
    bool shift = false;
    bool option = false;
    bool control = false;
    bool focusable = false; // the page has focusable items
    bool homeEditing = false;
    bool keyboardSession = false;
    bool isRepeat = false;
    bool deletable = false; // the focused item can be deleted
    std::optional<QString> character;
};

// None: the notch does not handle the key.
std::optional<Action> action(const Press &press);

} // namespace NotchKeys

// Whether a horizontal swipe may scrub between surfaces.
namespace SwipeGate {
inline bool shouldScrub(bool expanded, bool detailOpen, bool overHorizontalScroller)
{
    return expanded && !detailOpen && !overHorizontalScroller;
}
} // namespace SwipeGate

} // namespace quendle
