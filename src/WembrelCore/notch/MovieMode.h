#pragma once

#include "WembrelCore/events/EventDecision.h"

#include <QRectF>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace quendle {

struct Activity;

// Keeps the notch quiet while a full-screen video plays on its screen.
namespace MovieMode {

// Bundle identifiers of video players and of browsers.
const QSet<QString> &players();
const QSet<QString> &browsers();
// The same kinds of application as Linux names them: by desktop-entry id
// (the window's application id, and MPRIS's DesktopEntry for the source).
const QSet<QString> &desktopPlayers();
const QSet<QString> &desktopBrowsers();

// The now-playing source: its application (when reported) and whether it plays.
struct Playing {
    std::optional<QString> app;
    bool isPlaying = false;
};

bool isWatching(bool enabled, bool fullScreen, const std::optional<QString> &frontApp,
                const std::optional<Playing> &playing);
// Window and display in global display coordinates with y growing downward.
bool covers(const QRectF &window, const QRectF &display, double safeTop);
// What an event does while watching.
EventDecision route(const EventDecision &decision, bool timeSensitive);
bool showsEar(const Activity &activity, bool timeSensitive);
// "N min left" of the playing video, or none.
std::optional<QString> timeLeft(double duration, double position);

} // namespace MovieMode
} // namespace quendle
