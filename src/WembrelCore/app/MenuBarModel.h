#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace quendle {

// The tray menu's entries and actions; the shell draws it with a tray icon
// and a menu. It knows nothing of what the actions do.
class MenuBarModel {
public:
    enum class Action { open, setup, pause, quietToggle, quit };

    struct Entry {
        QString title;
        // Portable key sequence text, empty for none.
        QString shortcut;
        Action action = Action::open;
        bool checkable = false;
        bool checked = false;
        // A separator goes before this entry.
        bool separatorBefore = false;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    std::function<void()> openControlCenter;
    std::function<void()> openSetup;
    std::function<void(bool)> togglePause;
    std::function<bool()> quiet;
    std::function<void()> toggleQuiet;
    std::function<void()> quit;

    bool paused() const { return m_paused; }
    // Rebuilt each time the menu opens, so the quiet check mark is current.
    QList<Entry> entries() const;
    void trigger(Action action);

private:
    bool m_paused = false;
};

} // namespace quendle
