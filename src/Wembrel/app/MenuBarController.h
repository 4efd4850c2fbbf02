#pragma once

#include "WembrelCore/app/MenuBarModel.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QIcon;
class QMenu;
class QSystemTrayIcon;

namespace quendle {

// The app's one permanent handle in the desktop's tray: an item whose menu
// (MenuBarModel) opens the settings and setup, pauses the notch, switches
// quiet mode and quits. It knows only the model's closures. Main thread only.
class MenuBarController : public QObject {
    Q_OBJECT
public:
    // Shows the tray item when `showInTray` and the desktop has a tray.
    explicit MenuBarController(MenuBarModel model, bool showInTray = true, QObject *parent = nullptr);
    ~MenuBarController() override;

    // The 22 × 16 mask of the item (black on transparent), made once per process.
    static const QImage &iconImage();
    // The mask tinted for the tray, at 1× and 2×.
    static QIcon trayIcon(const QColor &tint);
    // Adds the entries to a menu; choosing one runs `run` with its action.
    static void fillMenu(QMenu &menu, const QList<MenuBarModel::Entry> &entries,
                         const std::function<void(MenuBarModel::Action)> &run);

    bool paused() const { return m_model.paused(); }
    QMenu *menu() const { return m_menu.get(); }
    QSystemTrayIcon *item() const { return m_item; }

    // Builds a new menu from the model and attaches it to the item in place
    // of the previous one.
    void buildMenu();
    // Runs an entry's action; pausing rebuilds the menu for its new title.
    void choose(MenuBarModel::Action action);
    // Before the menu opens: the quiet entry's check mark follows quiet mode,
    // which hot keys, the palette and links switch too.
    void menuNeedsUpdate();

private:
    MenuBarModel m_model;
    QSystemTrayIcon *m_item = nullptr;
    std::unique_ptr<QMenu> m_menu;
};

} // namespace quendle
