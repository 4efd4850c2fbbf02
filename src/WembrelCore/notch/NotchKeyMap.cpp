#include "WembrelCore/notch/NotchKeyMap.h"

#include <Qt>

namespace quendle::NotchKeys {

namespace {

constexpr std::uint16_t homeKey = 115;
constexpr std::uint16_t pageUpKey = 116;
constexpr std::uint16_t endKey = 119;
constexpr std::uint16_t pageDownKey = 121;

std::optional<PanelScrollKeys::Key> pageKey(std::uint16_t code)
{
    using K = PanelScrollKeys::Key;
    switch (code) {
    case homeKey:
        return K::home;
    case pageUpKey:
        return K::pageUp;
    case endKey:
        return K::end;
    case pageDownKey:
        return K::pageDown;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<PanelFocus::Move> Code::arrow(std::uint16_t keyCode)
{
    using M = PanelFocus::Move;
    switch (keyCode) {
    case left:
        return M::left;
    case right:
        return M::right;
    case down:
        return M::down;
    case up:
        return M::up;
    default:
        return std::nullopt;
    }
}

std::optional<std::uint16_t> Code::fromQtKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape:
        return escape;
    case Qt::Key_E:
        return e;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab arrives as its own key
        return tab;
    case Qt::Key_Slash:
    case Qt::Key_Question: // Shift+/ on layouts that report the shifted key
        return slash;
    case Qt::Key_Left:
        return left;
    case Qt::Key_Right:
        return right;
    case Qt::Key_Down:
        return down;
    case Qt::Key_Up:
        return up;
    case Qt::Key_Return:
        return returnKey;
    case Qt::Key_Enter:
        return enter;
    case Qt::Key_Space:
        return space;
    case Qt::Key_Backspace:
        return deleteKey;
    case Qt::Key_Delete:
        return forwardDelete;
    case Qt::Key_Home:
        return homeKey;
    case Qt::Key_PageUp:
        return pageUpKey;
    case Qt::Key_End:
        return endKey;
    case Qt::Key_PageDown:
        return pageDownKey;
    default:
        return std::nullopt;
    }
}

std::optional<Action> action(const Press &p)
{
    using K = Action::Kind;
    if (!p.isNotchWindow)
        return std::nullopt;
    if (p.keyCode == Code::escape) {
        if (p.expanded && p.editingText && p.keyboardSession)
            return Action::of(K::leaveText);
        return Action::of(K::escape);
    }
    if (!p.expanded)
        return std::nullopt;
    if (p.command) {
        if (p.keyCode == Code::e && !p.editingText)
            return Action::of(K::editHome);
        if (p.digit && *p.digit >= 1 && *p.digit <= 9)
            return Action::surface(*p.digit);
        return std::nullopt;
    }
    if (p.editingText)
        return std::nullopt;
    if (p.keyCode == Code::tab && p.control)
        return Action::section(p.shift ? -1 : 1);

    const bool typesQuestionMark =
        p.character ? *p.character == u"?" : (p.keyCode == Code::slash && p.shift);
    if (!p.control && !p.option && typesQuestionMark)
        return Action::of(p.isRepeat ? K::ignore : K::shortcuts);

    if (!p.focusable) {
        if (const auto key = pageKey(p.keyCode))
            return Action::scroll(*key);
        if (p.keyCode == Code::down)
            return Action::scroll(PanelScrollKeys::Key::down);
        if (p.keyCode == Code::up)
            return Action::scroll(PanelScrollKeys::Key::up);
        return std::nullopt;
    }

    if (p.keyCode == Code::tab)
        return Action::focus(p.shift ? PanelFocus::Move::previous : PanelFocus::Move::next);
    if (const auto move = Code::arrow(p.keyCode))
        return p.option && p.homeEditing ? Action::reorder(*move) : Action::focus(*move);
    switch (p.keyCode) {
    case Code::returnKey:
    case Code::enter:
        if (p.isRepeat)
            return Action::of(K::ignore);
        return Action::of(p.option ? K::alternate : K::activate);
    case Code::space:
        if (p.isRepeat)
            return Action::of(K::ignore);
        return Action::of(p.homeEditing ? K::resize : K::primary);
    case Code::deleteKey:
    case Code::forwardDelete:
        if (p.homeEditing)
            return Action::of(K::remove);
        if (p.deletable)
            return Action::of(p.isRepeat ? K::ignore : K::deleteItem);
        return std::nullopt;
    default:
        break;
    }
    if (const auto key = pageKey(p.keyCode))
        return Action::scroll(*key);
    return std::nullopt;
}

} // namespace quendle::NotchKeys
