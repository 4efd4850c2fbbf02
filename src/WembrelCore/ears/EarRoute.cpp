#include "WembrelCore/ears/EarRoute.h"

#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/foundation/PlatformWords.h"

namespace quendle {

namespace {

struct RouteInfo {
    const char *title;
    const char *help;
    const char *moduleID;
    bool defaultOn;
};

const RouteInfo &info(EarRoute route)
{
    static const RouteInfo table[] = {
        {"Cut and moving files", "Opens Vozaz \u203A Shelf.", "shelf", true},
        {"Copied", "Opens Vozaz \u203A Clipboard.", "clipboard", true},
        {"AI needs you or finished", "Opens Dev \u203A AI.", "ai", true},
        {"Dev server stopped", "Opens Dev \u203A Runtime.", "devServers", true},
        {"Timer done", "Opens Focus.", "timers", true},
        {"Meeting soon", "Opens Calendar.", "calendar", true},
        {"System warnings", "CPU, memory, heat, disk or battery. Opens System \u203A Vitals.", "vitals", true},
        {"Audio output changed", "Opens System \u203A Audio.", "audio", true},
        {"Update ready", "A click opens the update window; pointing opens the notch as usual.", "app.update", true},
        {"AI working",
         "Opens Dev \u203A AI while an agent works. It works for a long time, so hovering would almost always go "
         "there.",
         "ai", false},
        {"Timer running", "Opens Focus while a timer runs.", "timers", false},
        {"Keep awake", "Opens Focus \u203A Keep awake while your %1 stays awake.", "keepAwake", false},
        {"Now playing", "Opens Now playing while music plays.", "media", false},
    };
    return table[static_cast<int>(route)];
}

bool isAsk(const Activity &a)
{
    return a.kind == u"ai.stuck" && a.id.startsWith(QStringLiteral("ai.stuck.ask."));
}

QString targetOf(EarRoute r, const Activity &a) { return isAsk(a) ? EarRoutes::askDetailID : moduleID(r); }

} // namespace

QString title(EarRoute route) { return QString::fromUtf8(info(route).title); }
QString help(EarRoute route)
{
    // "%1" stands for the machine's name.
    const QString text = QString::fromUtf8(info(route).help);
    return text.contains(u"%1") ? text.arg(PlatformWords::computer) : text;
}
QString moduleID(EarRoute route) { return QString::fromUtf8(info(route).moduleID); }
bool defaultOn(EarRoute route) { return info(route).defaultOn; }

namespace EarRoutes {

const QList<Group> &groups()
{
    using R = EarRoute;
    static const QList<Group> all{
        {QStringLiteral("Vozaz"), {R::cutFiles, R::copied}},
        {QStringLiteral("Dev"), {R::aiAttention, R::devServerStopped, R::aiWorking}},
        {QStringLiteral("Focus"), {R::timerDone, R::timerRunning, R::keepAwake}},
        {QStringLiteral("System"), {R::systemWarnings, R::audioOutput}},
        {QStringLiteral("Quendle"), {R::updateReady}},
        {QStringLiteral("Home"), {R::meetingSoon, R::nowPlaying}},
    };
    return all;
}

std::optional<EarRoute> route(const QString &moduleID, const QString &kind)
{
    using R = EarRoute;
    auto is = [&kind](std::initializer_list<const char16_t *> kinds) {
        for (const char16_t *k : kinds) {
            if (kind == QStringView(k))
                return true;
        }
        return false;
    };
    if (is({u"cut", u"move", u"undo"}))
        return moduleID == u"shelf" ? std::optional<R>(R::cutFiles) : std::nullopt;
    if (is({u"clipboard.copied", u"clipboard.hint"}))
        return R::copied;
    if (is({u"ai.finished", u"ai.stuck", u"ai.limit", u"ai.setupIssue", u"ai.setupFixed", u"ai.cleanup"})
        || kind.startsWith(QStringLiteral("ai.limit")))
        return R::aiAttention;
    if (is({u"devServers.down", u"devServers.watch", u"docker.exit"}))
        return R::devServerStopped;
    if (is({u"timers.done"}))
        return R::timerDone;
    if (is({u"calendar.meeting", u"calendar.countdown", u"calendar.reminder"}))
        return R::meetingSoon;
    if (is({u"vitals.cpuBusy", u"vitals.hot", u"vitals.memoryPressure", u"vitals.diskFull", u"vitals.lowBattery"}))
        return R::systemWarnings;
    if (is({u"audio.outputSwitched", u"audio.headphonesConnected"}))
        return R::audioOutput;
    if (is({u"ai.working"}))
        return R::aiWorking;
    if (is({u"timers.running"}))
        return R::timerRunning;
    if (is({u"keepAwake.session"}))
        return R::keepAwake;
    if (is({u"media.nowplaying"}))
        return R::nowPlaying;
    if (is({u"app.updateReady"}))
        return R::updateReady;
    return std::nullopt;
}

std::optional<EarRoute> route(const Activity &activity) { return route(activity.moduleID, activity.kind); }

bool isOn(EarRoute route, bool stored, bool musicInFront)
{
    return stored || (route == EarRoute::nowPlaying && musicInFront);
}

QString summary(const std::function<bool(EarRoute)> &enabled)
{
    const auto all = enumCases<EarRoute>();
    int on = 0;
    for (EarRoute r : all) {
        if (enabled(r))
            ++on;
    }
    if (on == 0)
        return QStringLiteral("Off");
    if (on == int(all.size()))
        return QStringLiteral("All on");
    return QStringLiteral("%1 of %2 on").arg(on).arg(all.size());
}

std::optional<QString> hoverTarget(const std::optional<Activity> &activity, bool master,
                                   const std::function<bool(EarRoute)> &enabled)
{
    if (!master || !activity)
        return std::nullopt;
    const auto r = route(*activity);
    // Pointing at an update opens the notch as usual; only a click opens the window.
    if (!r || *r == EarRoute::updateReady || !enabled(*r))
        return std::nullopt;
    return targetOf(*r, *activity);
}

std::optional<QString> clickTarget(const std::optional<Activity> &activity, bool master,
                                   const std::function<bool(EarRoute)> &enabled)
{
    if (!activity)
        return std::nullopt;
    const auto r = route(*activity);
    if (master && r && enabled(*r))
        return targetOf(*r, *activity);
    // A click on a short-lived activity opens its module even when routes are off.
    if (!activity->expiresAt || activity->kind == u"app.updateReady")
        return std::nullopt;
    return activity->moduleID;
}

} // namespace EarRoutes
} // namespace quendle
