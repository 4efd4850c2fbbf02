#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// One entry of the menu-bar item's menu.
struct MenuBarEntry {
    enum class Action { open, setup, pause, quietToggle, separator, quit };

    Action action = Action::separator;
    QString title;
    // A key used with the platform's command modifier (Ctrl here); empty for none.
    QString keyEquivalent;
    // The check mark, for entries that have one.
    std::optional<bool> checked;

    friend bool operator==(const MenuBarEntry &, const MenuBarEntry &) = default;
};

namespace MenuBarMenu {

// The entries in order, for the controller's paused flag and quiet mode.
QList<MenuBarEntry> entries(bool paused, bool quiet);

} // namespace MenuBarMenu

} // namespace quendle
