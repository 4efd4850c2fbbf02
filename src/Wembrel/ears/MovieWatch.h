#pragma once

#include "WembrelCore/ears/WindowStack.h"
#include "WembrelCore/media/MediaRecords.h"

#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>

namespace quendle {

class SettingsStore;

// Decides movie mode: a known player (or a browser while it plays) in front
// with a window covering the watched screen. Re-decides when the desktop says
// another application became active, on every settings change and when the
// playing state changes; never on a timer. Main thread only.
class MovieWatch : public QObject {
    Q_OBJECT
public:
    // The watched screen: its frame (global, y downward) and its top safe inset.
    struct Screen {
        QRectF frame;
        double safeTop = 0;
        friend bool operator==(const Screen &, const Screen &) = default;
    };

    // `publish` hands each change of the flag to the notch model; `nowPlaying`
    // answers what the media module knows (none without one).
    MovieWatch(WindowStack &windows, SettingsStore &settings, std::function<void(bool)> publish,
               std::function<std::optional<NowPlaying>()> nowPlaying = {}, QObject *parent = nullptr);

    // Watch this screen; the first call subscribes, every call evaluates.
    void start(const std::optional<Screen> &screen);
    void evaluate();
    void apply();
    // The media module's playing state changed; only a new (app, playing) key counts.
    void playbackChanged();

    bool active() const { return m_active; }
    bool fullScreen() const { return m_fullScreen; }
    std::optional<QString> front() const { return m_front; }
    bool available() const { return m_windows.available(); }

    // The first ordinary window whose centre lies on the display decides.
    static bool isFullScreen(const QList<WindowStack::Window> &windows, const Screen &screen, qint64 ownPID);
    static bool isCandidateWindow(const WindowStack::Window &window, qint64 ownPID);
    // Time left in the video playing in the front application, at `now`.
    std::optional<QString> timeLeft(const QDateTime &now) const;
    static std::optional<QString> playbackKey(const std::optional<NowPlaying> &now);

signals:
    void activeChanged(bool active);

private:
    WindowStack &m_windows;
    SettingsStore &m_settings;
    std::function<void(bool)> m_publish;
    std::function<std::optional<NowPlaying>()> m_nowPlaying;
    bool m_active = false;
    std::optional<Screen> m_screen;
    bool m_fullScreen = false;
    std::optional<QString> m_front;
    bool m_started = false;
    std::optional<QString> m_lastKey;
};

} // namespace quendle
