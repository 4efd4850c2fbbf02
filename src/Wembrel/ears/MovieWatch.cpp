#include "Wembrel/ears/MovieWatch.h"

#include "WembrelCore/notch/MovieMode.h"
#include "Wembrel/notch/NotchLog.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace quendle {

MovieWatch::MovieWatch(WindowStack &windows, SettingsStore &settings, std::function<void(bool)> publish,
                       std::function<std::optional<NowPlaying>()> nowPlaying, QObject *parent)
    : QObject(parent), m_windows(windows), m_settings(settings), m_publish(std::move(publish)),
      m_nowPlaying(std::move(nowPlaying))
{
}

void MovieWatch::start(const std::optional<Screen> &screen)
{
    if (m_started && screen == m_screen)
        return;
    m_screen = screen;
    if (!m_started) {
        m_started = true;
        QPointer<MovieWatch> self(this);
        m_windows.setOnChange([self] {
            if (self)
                self->evaluate();
        });
        connect(&m_settings, &SettingsStore::changed, this, &MovieWatch::apply);
        m_lastKey = playbackKey(m_nowPlaying ? m_nowPlaying() : std::nullopt);
    }
    evaluate();
}

void MovieWatch::evaluate()
{
    m_front = m_windows.frontApp();
    m_fullScreen = false;
    if (m_screen) {
        if (const auto list = m_windows.onScreenWindows())
            m_fullScreen = isFullScreen(*list, *m_screen, QCoreApplication::applicationPid());
    }
    apply();
}

void MovieWatch::apply()
{
    std::optional<MovieMode::Playing> playing;
    if (const auto now = m_nowPlaying ? m_nowPlaying() : std::nullopt)
        playing = MovieMode::Playing{now->bundleID, now->rate > 0};
    const bool watching = MovieMode::isWatching(m_settings.value(Keys::movieMode), m_fullScreen, m_front, playing);
    if (watching == m_active)
        return;
    m_active = watching;
    qCInfo(lcNotch, "movie mode %s", watching ? "on" : "off");
    if (m_publish)
        m_publish(watching);
    emit activeChanged(watching);
}

void MovieWatch::playbackChanged()
{
    const auto key = playbackKey(m_nowPlaying ? m_nowPlaying() : std::nullopt);
    if (key == m_lastKey)
        return;
    m_lastKey = key;
    // Decided on the next turn of the main loop, as the playing state settles.
    QMetaObject::invokeMethod(this, &MovieWatch::apply, Qt::QueuedConnection);
}

bool MovieWatch::isCandidateWindow(const WindowStack::Window &window, qint64 ownPID)
{
    if (window.layer != 0)
        return false;
    // Our own windows never count.
    return !(window.ownerPID && *window.ownerPID == ownPID);
}

bool MovieWatch::isFullScreen(const QList<WindowStack::Window> &windows, const Screen &screen, qint64 ownPID)
{
    for (const WindowStack::Window &w : windows) {
        if (!isCandidateWindow(w, ownPID) || w.bounds.isEmpty() || !screen.frame.contains(w.bounds.center()))
            continue;
        return MovieMode::covers(w.bounds, screen.frame, screen.safeTop);
    }
    return false;
}

std::optional<QString> MovieWatch::timeLeft(const QDateTime &now) const
{
    const auto playing = m_nowPlaying ? m_nowPlaying() : std::nullopt;
    if (!playing)
        return std::nullopt;
    if (playing->bundleID && playing->bundleID != m_front)
        return std::nullopt;
    double position = playing->elapsed;
    if (playing->rate > 0 && playing->timestamp.isValid())
        position += playing->rate * double(playing->timestamp.msecsTo(now)) / 1000.0;
    if (!(playing->duration > 0))
        return std::nullopt;
    position = position <= 0 ? 0 : std::min(playing->duration, position);
    if (position >= playing->duration)
        return std::nullopt;
    return MovieMode::timeLeft(playing->duration, position);
}

std::optional<QString> MovieWatch::playbackKey(const std::optional<NowPlaying> &now)
{
    if (!now)
        return std::nullopt;
    return now->bundleID.value_or(QString()) + u'|' + (now->rate > 0 ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace quendle
