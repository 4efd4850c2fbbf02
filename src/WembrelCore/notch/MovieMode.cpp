#include "WembrelCore/notch/MovieMode.h"

#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/foundation/ReferenceDate.h"
#include "WembrelCore/home/MinutesLeftText.h"
#include "WembrelCore/notch/RectEdges.h"

#include <cmath>

namespace quendle::MovieMode {

using namespace RectEdges;

const QSet<QString> &players()
{
    static const QSet<QString> ids{
        QStringLiteral("com.apple.TV"),
        QStringLiteral("com.apple.QuickTimePlayerX"),
        QStringLiteral("com.colliderli.iina"),
        QStringLiteral("org.videolan.vlc"),
        QStringLiteral("io.mpv"),
        QStringLiteral("com.firecore.infuse"),
        QStringLiteral("com.netflix.Netflix"),
        QStringLiteral("com.disney.disneyplus"),
        QStringLiteral("com.amazon.aiv.AIVApp"),
        QStringLiteral("tv.plex.desktop"),
        QStringLiteral("org.jellyfin.JellyfinMediaPlayer"),
    };
    return ids;
}

const QSet<QString> &browsers()
{
    static const QSet<QString> ids{
        QStringLiteral("com.apple.Safari"),
        QStringLiteral("com.google.Chrome"),
        QStringLiteral("org.mozilla.firefox"),
        QStringLiteral("com.microsoft.edgemac"),
        QStringLiteral("com.brave.Browser"),
        QStringLiteral("company.thebrowser.Browser"),
        QStringLiteral("com.operasoftware.Opera"),
        QStringLiteral("com.vivaldi.Vivaldi"),
        QStringLiteral("app.zen-browser.zen"),
        QStringLiteral("com.kagi.kagimacOS"),
    };
    return ids;
}

const QSet<QString> &desktopPlayers()
{
    static const QSet<QString> ids{
        QStringLiteral("vlc"),
        QStringLiteral("org.videolan.VLC"),
        QStringLiteral("mpv"),
        QStringLiteral("io.mpv.Mpv"),
        QStringLiteral("org.gnome.Totem"),
        QStringLiteral("io.github.celluloid_player.Celluloid"),
        QStringLiteral("org.kde.haruna"),
        QStringLiteral("smplayer"),
    };
    return ids;
}

const QSet<QString> &desktopBrowsers()
{
    static const QSet<QString> ids{
        QStringLiteral("firefox"),
        QStringLiteral("firefox-esr"),
        QStringLiteral("chromium"),
        QStringLiteral("org.chromium.Chromium"),
        QStringLiteral("google-chrome"),
        QStringLiteral("brave-browser"),
        QStringLiteral("microsoft-edge"),
        QStringLiteral("com.microsoft.Edge"),
        QStringLiteral("vivaldi-stable"),
        QStringLiteral("opera"),
        QStringLiteral("org.gnome.Epiphany"),
    };
    return ids;
}

bool isWatching(bool enabled, bool fullScreen, const std::optional<QString> &frontApp,
                const std::optional<Playing> &playing)
{
    if (!enabled || !fullScreen || !frontApp)
        return false;
    if (players().contains(*frontApp) || desktopPlayers().contains(*frontApp))
        return true;
    // A browser counts only while it is itself the one playing (or the source is unnamed).
    const bool browser = browsers().contains(*frontApp) || desktopBrowsers().contains(*frontApp);
    return browser && playing && playing->isPlaying
        && (!playing->app || *playing->app == *frontApp);
}

bool covers(const QRectF &window, const QRectF &display, double safeTop)
{
    return minX(window) <= minX(display) + 0.5 && maxX(window) >= maxX(display) - 0.5
        && maxY(window) >= maxY(display) - 0.5 && minY(window) <= minY(display) + safeTop + 0.5;
}

EventDecision route(const EventDecision &decision, bool timeSensitive)
{
    using K = EventDecision::Kind;
    switch (decision.kind) {
    case K::drop:
    case K::recordOnly:
        return decision;
    case K::coalesce:
        return timeSensitive ? decision : EventDecision::recordOnly();
    case K::show:
        // A card becomes an ear only: nothing covers the video.
        return timeSensitive ? EventDecision::show(EventStyle::ear, decision.duration) : EventDecision::recordOnly();
    }
    return decision;
}

bool showsEar(const Activity &activity, bool timeSensitive) { return timeSensitive || activity.userAction.has_value(); }

std::optional<QString> timeLeft(double duration, double position)
{
    if (!(duration > 0 && duration > position))
        return std::nullopt;
    const QDateTime from = ReferenceDate::epoch();
    return minutesLeftText(from, from.addMSecs(qint64(std::llround((duration - position) * 1000))));
}

} // namespace quendle::MovieMode
