#pragma once

#include <QtGlobal>

#include <optional>

namespace quendle {

// Keyboard rules of the settings search field: arrows move a highlight through
// the results, Return opens one, and the focus stays in the field.
namespace SettingsSearchKeys {

struct Action {
    enum class Kind { move, open };
    Kind kind = Kind::open;
    int step = 0; // only for move

    static Action move(int step) { return {Kind::move, step}; }
    static Action open() { return {Kind::open, 0}; }

    friend bool operator==(const Action &, const Action &) = default;
};

// The action of a virtual key code, or none when the field handles the key.
std::optional<Action> action(quint16 keyCode);
// The new highlighted index; none when nothing is highlighted.
std::optional<int> move(std::optional<int> current, int step, int count);
// The index Return opens; none when there are no results.
std::optional<int> opening(std::optional<int> current, int count);

} // namespace SettingsSearchKeys

} // namespace quendle
