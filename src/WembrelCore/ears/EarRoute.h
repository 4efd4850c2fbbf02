#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

struct Activity;

// A family of ear activities whose hover or click opens a module directly.
// Each has an on/off switch stored under "ears." + raw value + ".open".
enum class EarRoute {
    cutFiles,
    copied,
    aiAttention,
    devServerStopped,
    timerDone,
    meetingSoon,
    systemWarnings,
    audioOutput,
    updateReady,
    aiWorking,
    timerRunning,
    keepAwake,
    nowPlaying,
};

template <>
struct EnumNames<EarRoute> {
    using R = EarRoute;
    static constexpr std::array<std::pair<R, std::string_view>, 13> items{{
        {R::cutFiles, "cutFiles"},
        {R::copied, "copied"},
        {R::aiAttention, "aiAttention"},
        {R::devServerStopped, "devServerStopped"},
        {R::timerDone, "timerDone"},
        {R::meetingSoon, "meetingSoon"},
        {R::systemWarnings, "systemWarnings"},
        {R::audioOutput, "audioOutput"},
        {R::updateReady, "updateReady"},
        {R::aiWorking, "aiWorking"},
        {R::timerRunning, "timerRunning"},
        {R::keepAwake, "keepAwake"},
        {R::nowPlaying, "nowPlaying"},
    }};
};

QString title(EarRoute route);
QString help(EarRoute route);
// The module the route opens ("app.update" opens the update window).
QString moduleID(EarRoute route);
bool defaultOn(EarRoute route);

namespace EarRoutes {

struct Group {
    QString title;
    QList<EarRoute> routes;
    friend bool operator==(const Group &, const Group &) = default;
};

// Sections of the ear routes settings page.
const QList<Group> &groups();

// The detail a coding agent's question or permission request opens.
inline const QString askDetailID = QStringLiteral("ai.ask");
// The target meaning "open the update window" rather than a module.
inline const QString updateWindow = QStringLiteral("app.update");

std::optional<EarRoute> route(const QString &moduleID, const QString &kind);
std::optional<EarRoute> route(const Activity &activity);

// The stored switch; music in front also keeps the now-playing route on.
bool isOn(EarRoute route, bool stored, bool musicInFront);

// "Off", "All on" or "N of 13 on".
QString summary(const std::function<bool(EarRoute)> &enabled);

// What a dwell over the ear opens; none means the notch behaves as usual.
std::optional<QString> hoverTarget(const std::optional<Activity> &activity, bool master,
                                   const std::function<bool(EarRoute)> &enabled);
// What a click on the ear opens; none means the usual click.
std::optional<QString> clickTarget(const std::optional<Activity> &activity, bool master,
                                   const std::function<bool(EarRoute)> &enabled);

} // namespace EarRoutes
} // namespace quendle
