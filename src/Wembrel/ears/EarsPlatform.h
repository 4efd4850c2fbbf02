#pragma once

#include "Wembrel/ears/MovieWatch.h"

#include <QObject>
#include <QRectF>

#include <memory>
#include <optional>

namespace quendle {

class FeatureHealth;
class MenuBarScanner;
class NotchModel;
class SettingObserver;

// The ears' platform side for the app: the movie watch over the desktop's
// window stack feeding the notch model, the menu-bar scanner kept in step with
// its setting and the notch screen, and the health reports of what this
// desktop cannot do.
class EarsPlatform : public QObject {
    Q_OBJECT
public:
    // The notch screen as the windows report it: for movie mode (y down) and
    // for the menu-bar scanner (frame and notch, y up; no notch: both absent).
    struct NotchScreenPlace {
        std::optional<MovieWatch::Screen> movie;
        std::optional<QRectF> frame;
        std::optional<QRectF> notch;
    };

    EarsPlatform(NotchModel &model, SettingsStore &settings, FeatureHealth &health, WindowStack &windows,
                 MenuBarScanner &menuBar, QObject *parent = nullptr);
    ~EarsPlatform() override;

    // Called whenever the notch windows were built, with the first one's screen.
    void start(const NotchScreenPlace &place);
    MovieWatch &movieWatch() { return *m_watch; }

private:
    void updateMenuBar();

    SettingsStore &m_settings;
    WindowStack &m_windows;
    MenuBarScanner &m_menuBar;
    std::unique_ptr<MovieWatch> m_watch;
    std::unique_ptr<SettingObserver> m_observer;
};

} // namespace quendle
