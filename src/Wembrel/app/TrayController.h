#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace quendle {

// The app's item in the desktop's tray, with its menu. Where the desktop has
// no tray there is no item, and the feature says it is unavailable.
class TrayController : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> openSettings;
        std::function<void(bool)> setPaused;
        std::function<bool()> quiet;
        std::function<void()> toggleQuiet;
        std::function<void()> quit;
    };

    explicit TrayController(Callbacks callbacks, QObject *parent = nullptr);
    ~TrayController() override;

    // True when the desktop shows tray items.
    static bool isAvailable();
    bool isShown() const;
    QMenu *menu() const { return m_menu; }
    bool paused() const { return m_paused; }

private:
    void buildMenu();

    Callbacks m_callbacks;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
    QAction *m_pause = nullptr;
    QAction *m_quiet = nullptr;
    bool m_paused = false;
};

} // namespace quendle
