#pragma once

#include "services/MenuBarMenu.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace quendle {

// The app's one permanent handle in the desktop's tray: an item with a menu
// to open the settings and setup, pause the notch, switch quiet mode and
// quit. It knows only the closures it is given. Main thread only.
class MenuBarController : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openControlCenter;
        std::function<void()> openSetup;
        // Told the new paused state.
        std::function<void(bool)> togglePause;
        std::function<bool()> quiet;
        std::function<void()> toggleQuiet;
        // The app's orderly termination.
        std::function<void()> quit;
    };

    // Shows the tray item when the desktop has a tray (`showInTray`).
    explicit MenuBarController(Actions actions, bool showInTray = true, QObject *parent = nullptr);
    ~MenuBarController() override;

    // The 22 × 16 mask of the item (black on transparent), made once per process.
    static const QImage &iconImage();
    // The mask tinted for the tray, at 1× and 2×.
    static QIcon trayIcon(const QColor &tint);

    bool paused() const { return m_paused; }
    QMenu *menu() const { return m_menu.get(); }
    QSystemTrayIcon *item() const { return m_item; }

    // Adds the entries to a menu; each runs `run` with its action.
    static void fillMenu(QMenu &menu, const QList<MenuBarEntry> &entries,
                         const std::function<void(MenuBarEntry::Action)> &run);

    // Builds a new menu with the current paused flag and quiet state and
    // attaches it to the item in place of the previous one.
    void buildMenu();

    // The menu's actions.
    void open();
    void setup();
    void pause();
    void quietToggle();
    void quit();
    // Before the menu opens: the quiet entry's check mark follows quiet().
    void menuNeedsUpdate();

private:
    void run(MenuBarEntry::Action action);

    Actions m_actions;
    QSystemTrayIcon *m_item = nullptr;
    std::unique_ptr<QMenu> m_menu;
    bool m_paused = false;
};

} // namespace quendle
