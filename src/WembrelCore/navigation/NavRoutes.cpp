#include "WembrelCore/navigation/NavRoutes.h"

#include "WembrelCore/foundation/PlatformWords.h"

#include <QHash>

namespace quendle {

NavSpec NavSpec::make(NavPattern pattern, const std::optional<NavRoute> &route, int direction,
                      const std::optional<QString> &owner, bool reverse, std::optional<bool> destinationCard,
                      const QString &scope)
{
    NavSpec spec;
    spec.pattern = pattern;
    spec.direction = direction;
    spec.owner = owner;
    spec.reverse = reverse;
    spec.scope = scope;
    spec.reduce = false;
    if (route) {
        spec.hero = route->hero;
        spec.title = route->title;
        spec.destinationCard = route->destinationCard;
    } else {
        spec.destinationCard = destinationCard.value_or(true);
    }
    return spec;
}

QStringList NavRoute::shared() const
{
    QStringList out;
    if (hero)
        out << *hero;
    if (title)
        out << *title;
    return out;
}

namespace NavRoutes {

namespace {

std::optional<QString> opt(const char *text)
{
    if (!text || !*text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

NavRoute row(const char *name, const QString &from, const char *to, NavPattern pattern, NavRoute::Host host,
             const char *hero, const char *title, bool card)
{
    return NavRoute{QString::fromUtf8(name), from, QString::fromUtf8(to), pattern, host,
                    opt(hero),           opt(title),               card};
}

NavRoute::Host detail(const char *id) { return NavRoute::Host::detail(QString::fromUtf8(id)); }
NavRoute::Host inlineIn(const char *id) { return NavRoute::Host::inlineScreen(QString::fromUtf8(id)); }

} // namespace

const QList<NavRoute> &all()
{
    constexpr auto C = NavPattern::container;
    constexpr auto P = NavPattern::push;
    constexpr auto S = NavPattern::sibling;
    const auto surface = NavRoute::Host::surface();
    static const QList<NavRoute> routes{
        row("home.media", "Home › Now playing", "Media detail", C, detail("media"), "artwork", "label", false),
        row("home.calendar", "Home › Next event", "Calendar detail", C, detail("calendar"), "title", "label", true),
        row("home.weather", "Home › Weather", "Weather detail", C, detail("weather"), "icon", "title", true),
        row("home.worldClock", "Home › World clock", "World clock detail", C, detail("worldClock"), "value", "",
            true),
        row("home.vitals", "Home › Vitals", "System › Vitals", C, surface, "value", "", false),
        row("home.focus", "Home › Focus timer", "Focus (timer corner)", C, surface, "value", "", false),
        row("home.keepAwake", "Home › Keep awake", "Focus › Keep awake", C, surface, "", "", false),
        row("home.ai", "Home › AI limits", "Dev › AI", C, surface, "value", "", false),
        row("home.devServers", "Home › Dev servers", "Dev › Runtime", C, surface, "value", "", false),
        row("home.lastCopied", "Home › Last copied", "Vozaz › Clipboard", C, surface, "", "", false),
        row("home.network", "Home › Network", "System › Network", C, surface, "", "", false),
        row("home.inbox", "Home › “N new” / bell", "Notifications", C, detail("inbox"), "", "header", true),
        row("detail.messages", "Alert / palette", "Messages detail", P, detail("messages"), "", "", true),
        row("detail.camera", "Palette", "Camera detail", P, detail("camera"), "", "", true),
        row("clipboard.preview", "Clipboard row", "Large preview", C, inlineIn("clipboard"), "thumb", "title", true),
        row("code.project", "Code project row", "Project detail", C, inlineIn("projects"), "icon", "name", true),
        row("runtime.server", "Runtime server / container row", "Runtime detail", C, detail("runtime.detail"), "",
            "title", true),
        row("ai.session", "AI session row", "Session detail", C, detail("ai.session"), "status", "title", true),
        row("toolbox.tool", "Toolbox tool tile", "Tool screen", C, inlineIn("toolbox"), "icon", "name", true),
        row("maintenance.app", "Maintenance › Apps row", "App detail / uninstall", C, inlineIn("disk"), "", "", true),
        row("maintenance.review", "Maintenance › Clean category", "Review & clean", C, inlineIn("disk"), "", "name",
            true),
        row("stash.snippet", "Saved snippet row", "Snippet editor", C, detail("clipboard.snippet"), "", "title", true),
        row("notes.older", "Older notes row", "Note", C, inlineIn("notes"), "", "title", true),
        row("runtime.ports", "Runtime › Ports", "Ports", P, inlineIn("devServers"), "", "", true),
        row("keepAwake.rules", "Keep awake › Rules", "Rules", P, detail("keepAwake.rules"), "", "title", true),
        row("keepAwake.radar", "Keep awake › Why awake", "Radar", P, detail("keepAwake.radar"), "", "title", true),
        row("keepAwake.helper", "Keep awake › Lid helper", "Helper", P, detail("keepAwake.helper"), "", "", true),
        row("keepAwake.stepAway", "Keep awake › Step away", "Step away sheet", P, detail("keepAwake.stepAway"), "",
            "", true),
        row("keepAwake.awayReturn", "Alert card / Step away", "Welcome back", P, detail("keepAwake.awayReturn"), "",
            "", true),
        row("audio.rules", "Audio › Rules", "Audio rules", P, detail("audio.rules"), "", "", true),
        row("cleaning", "Palette / shortcut", "Cleaning card", P, detail("cleaning"), "", "", true),
        row("dock.edit", "Dock › Edit Dock…", "Edit Dock", P, detail("dockEditor"), "", "", true),
        row("code.sources", "Code › Where projects come from", "Sources", P, inlineIn("projects"), "", "", true),
        row("code.hidden", "Code › Hidden projects", "Hidden projects", P, inlineIn("projects"), "", "", true),
        row("code.reviews", "Code › Pull requests", "Reviews", P, inlineIn("projects"), "", "", true),
        row("maintenance.deleted", "Maintenance › Apps › Deleted", "Deleted apps", P, inlineIn("disk"), "", "", true),
        row("maintenance.loginItems", "Maintenance › Health › Login items", "Login items", P, inlineIn("disk"), "",
            "", true),
        row("maintenance.brew", "Maintenance › Health › Homebrew", "Homebrew", P, inlineIn("disk"), "", "", true),
        row("weather.place", "Weather › Change place", "Place search", P, inlineIn("weather"), "", "", true),
        row("worldClock.add", "World clock › Add / Rename", "Editor", P, inlineIn("worldClock"), "", "", true),
        row("dock.surface", QStringLiteral("Dock / swipe / ") + PlatformWords::shortcut(QStringLiteral("1–9")), "Another surface", S, surface, "", "", true),
        row("tab.switch", "A module's tabs / ⌃Tab", "Another tab", S, NavRoute::Host::tab(), "", "", true),
    };
    return routes;
}

std::optional<NavRoute> named(const QString &name)
{
    for (const NavRoute &r : all()) {
        if (r.name == name)
            return r;
    }
    return std::nullopt;
}

std::optional<NavRoute> routeForDetail(const QString &detailID)
{
    for (const NavRoute &r : all()) {
        if (r.host == NavRoute::Host::detail(detailID) && r.pattern == NavPattern::container)
            return r;
    }
    return std::nullopt;
}

std::optional<NavRoute> routeForSurfaceOwner(const QString &owner)
{
    static const QHash<QString, QString> map{
        {QStringLiteral("ai"), QStringLiteral("home.ai")},
        {QStringLiteral("vitals"), QStringLiteral("home.vitals")},
        {QStringLiteral("timers"), QStringLiteral("home.focus")},
        {QStringLiteral("keepAwake"), QStringLiteral("home.keepAwake")},
        {QStringLiteral("devServers"), QStringLiteral("home.devServers")},
        {QStringLiteral("clipboard"), QStringLiteral("home.lastCopied")},
        {QStringLiteral("network"), QStringLiteral("home.network")},
    };
    const auto it = map.constFind(owner);
    if (it == map.constEnd())
        return std::nullopt;
    return named(*it);
}

NavPattern patternForDetail(const QString &detailID, bool sourceOnScreen)
{
    if (!sourceOnScreen || pushDetails().contains(detailID))
        return NavPattern::push;
    return NavPattern::container;
}

const QSet<QString> &pushDetails()
{
    static const QSet<QString> ids{
        QStringLiteral("keepAwake.rules"),    QStringLiteral("keepAwake.radar"),
        QStringLiteral("keepAwake.helper"),   QStringLiteral("keepAwake.stepAway"),
        QStringLiteral("keepAwake.awayReturn"), QStringLiteral("audio.rules"),
        QStringLiteral("cleaning"),           QStringLiteral("dockEditor"),
    };
    return ids;
}

const QSet<QString> &bandTitleDetails()
{
    static const QSet<QString> ids{QStringLiteral("runtime.detail"), QStringLiteral("ai.session")};
    return ids;
}

const QSet<QString> &linkTitleDetails()
{
    static const QSet<QString> ids{QStringLiteral("keepAwake.rules"), QStringLiteral("keepAwake.radar")};
    return ids;
}

} // namespace NavRoutes
} // namespace quendle
