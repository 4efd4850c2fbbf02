#include "WembrelCore/settings/ModuleCatalog.h"

#include "WembrelCore/foundation/PlatformWords.h"

#include <QHashFunctions>

namespace quendle {

QString ModuleGroups::title(ModuleGroup group)
{
    QString name = enumName(group);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString ModuleGroups::symbol(ModuleGroup group)
{
    switch (group) {
    case ModuleGroup::home:
        return QStringLiteral("house.fill");
    case ModuleGroup::dev:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case ModuleGroup::tools:
        return QStringLiteral("wrench.and.screwdriver.fill");
    case ModuleGroup::life:
        return QStringLiteral("sun.max.fill");
    case ModuleGroup::system:
        return QStringLiteral("cpu.fill");
    }
    return {};
}

size_t qHash(const AlertKind &kind, size_t seed)
{
    return qHashMulti(seed, kind.id, kind.title, kind.defaultOn, kind.keepsHistory, kind.defaultEars, kind.defaultNotify);
}

size_t qHash(const ModuleDescriptor &d, size_t seed)
{
    size_t h = qHashMulti(seed, d.id, d.title, d.symbol, int(d.group), d.summary, d.accentHex, d.defaultEnabled, d.stage);
    for (const AlertKind &kind : d.alertKinds)
        h = qHash(kind, h);
    return h;
}

namespace {

// Shorthand rows: id, title, defaultOn, keepsHistory, defaultEars, defaultNotify.
AlertKind kind(const char *id, const QString &title, bool on = true, bool history = true, bool ears = true,
               bool notify = false)
{
    return AlertKind{QString::fromUtf8(id), title, on, history, ears, notify};
}

ModuleDescriptor module(const char *id, const char *title, const char *symbol, ModuleGroup group, const char *accent,
                        bool enabled, qint64 stage, const QString &summary, QList<AlertKind> kinds = {})
{
    return ModuleDescriptor{QString::fromUtf8(id), QString::fromUtf8(title), QString::fromUtf8(symbol), group,
                            summary, QString::fromUtf8(accent), std::move(kinds), enabled, stage};
}

QList<ModuleDescriptor> buildTable()
{
    using G = ModuleGroup;
    constexpr bool no = false;
    return {
        module("home", "Home", "house.fill", G::home, "#636366", true, 6, "Your widgets at a glance."),
        module("devServers", "Dev Servers & Ports", "server.rack", G::dev, "#34C759", true, 2,
               "Local dev servers, listening ports, tunnels. Alerts when a server starts or stops.",
               {kind("devServers.up", "Dev server started", no), kind("devServers.down", "Dev server stopped"),
                kind("devServers.watch", "Watched port changed")}),
        module("docker", "Docker", "shippingbox.fill", G::dev, "#2496ED", true, 2,
               "Containers from Docker Desktop, OrbStack or Colima.",
               {kind("docker.exit", "Container exited with error")}),
        module("git", "Git & GitHub", "arrow.triangle.branch", G::dev, "#F05032", true, 2,
               "Dirty and unpushed repos, PR reviews, CI status.",
               {kind("git.ciPass", "CI passed", no), kind("git.ciFail", "CI failed", no),
                kind("git.review", "Review requested", no), kind("git.reviewsWaiting", "Pull requests to review")}),
        module("projects", "Projects", "folder.fill", G::dev, "#BF5AF2", true, 2,
               "Open projects in your editor and run scripts.",
               {kind("projects.commandFinished", "Long command finished"),
                kind("projects.inbound", "From scripts and Shortcuts")}),
        module("ai", "AI Agents", "sparkles", G::dev, "#D97757", true, 2,
               "Claude Code and Codex usage, cost and live activity.",
               {kind("ai.working", "Agent working"), kind("ai.finished", "Agent finished"),
                kind("ai.stuck", "Agent may be waiting for you"), kind("ai.limitWarn", "Usage limit: first threshold"),
                kind("ai.limitHigh", "Usage limit: second threshold"), kind("ai.limitReached", "Usage limit reached"),
                kind("ai.limitReset", "Usage window reset"), kind("ai.setupIssue", "AI setup issue"),
                kind("ai.cleanup", "AI leftovers to clean up"), kind("ai.localModel", "Local model loaded")}),
        module("brew", "Homebrew", "mug.fill", G::dev, "#FBB040", true, 2, "Outdated packages and one-click upgrades.",
               {kind("brew.outdated", "New updates available", no)}),
        module("toolbox", "Dev Toolbox", "hammer.fill", G::tools, "#64D2FF", true, 3,
               "JSON, JWT, Base64, timestamps, hashes, regex and more.",
               {kind("toolbox.detect", "Smart clipboard detection", true, no)}),
        module("clipboard", "Clipboard", "doc.on.clipboard.fill", G::tools, "#0A84FF", no, 3,
               QStringLiteral("Searchable history; pinned items and snippets under Saved. %1 palette.")
                   .arg(PlatformWords::keys(QStringLiteral("\u21E7\u2318V"))),
               {kind("clipboard.copied", "Text copied", true, no)}),
        module("shelf", "Drop Shelf", "tray.full.fill", G::tools, "#FF9F0A", true, 3,
               "Park files in the notch and drag them out anywhere.",
               {kind("shelf.moved", "Files moved"), kind("shelf.movePartial", "Files partly moved"),
                kind("shelf.needsFinder", QStringLiteral("Couldn\u2019t reach %1").arg(PlatformWords::fileManager)), kind("shelf.imageSaved", "Image saved"),
                kind("shelf.exportFinished", "Finished export")}),
        module("notes", "Notes", "note.text", G::tools, "#FFD60A", true, 3,
               "A scratchpad that saves as you type, with checklists. Snippets are in Clipboard \u203A Saved."),
        module("capture", "OCR & Color Picker", "text.viewfinder", G::tools, "#30D158", true, 3,
               "Copy text from the screen, pick colors."),
        module("media", "Media", "music.note", G::life, "#FF375F", true, 4, "Now playing controls for any app."),
        module("calendar", "Calendar", "calendar", G::life, "#0A84FF", true, 4,
               "Agenda, reminders and one-click meeting join.",
               {kind("calendar.meeting", "Meeting starting soon"),
                kind("calendar.reminder", "Reminder due", true, true, no)}),
        module("weather", "Weather", "cloud.sun.fill", G::life, "#64D2FF", no, 4,
               "Live weather with hourly and weekly forecasts."),
        module("worldClock", "World Clock", "globe", G::life, "#5E5CE6", true, 4,
               "Your team's time zones and a meeting converter."),
        module("timers", "Timers & Focus", "timer", G::life, "#FF453A", true, 4,
               "Quick countdown timer for focus (pomodoro-style) and a hydration reminder to drink water.",
               {kind("timers.done", "Timer finished"), kind("timers.hydrate", "Hydration reminder"),
                kind("timers.break", "Break reminder"), kind("timers.eyeRest", "Eye rest", true, no)}),
        module("messages", "Messages", "message.fill", G::life, "#30D158", no, 6, "iMessage with quick replies.",
               {kind("messages.incoming", "Incoming message")}),
        module("camera", "Camera Mirror", "camera.fill", G::life, "#8E8E93", no, 4, "Check your camera before a call."),
        module("vitals", "Vitals", "gauge.with.dots.needle.67percent", G::system, "#34C759", true, 5,
               "CPU, memory, network and battery.",
               {kind("vitals.charging", "Charger plugged in or out"), kind("vitals.lowBattery", "Low battery"),
                kind("vitals.cpuBusy", "CPU busy for a while"),
                kind("vitals.hot", PlatformWords::capitalized(PlatformWords::computer) + QStringLiteral(" is running hot"),
                     true, true, true, true),
                kind("vitals.memoryPressure", "Memory pressure is high"),
                kind("vitals.diskFull", "Disk almost full", true, true, true, true)}),
        module("network", "Network", "network", G::system, "#0A84FF", true, 5, "IPs, VPN, latency and DNS tools.",
               {kind("network.speedTest", "Speed test finished"), kind("network.offline", "No internet"),
                kind("network.online", "Back online")}),
        module("disk", "Maintenance", "externaldrive.fill", G::system, "#FF9F0A", true, 5,
               "Free space safely, uninstall apps with their leftovers, health checks and quick fixes.",
               {kind("disk.appDeleted", "App deleted, leftovers found"),
                kind("disk.autoCleaned", "Leftovers cleaned automatically"), kind("disk.cleaned", "Space freed")}),
        module("audio", "Audio & HUD", "speaker.wave.2.fill", G::system, "#FF375F", true, 5,
               "Volume, output devices and a notch HUD.",
               {kind("audio.hud", "Volume & brightness HUD"),
                kind("audio.headphonesConnected", "Headphones connected", true, no),
                kind("audio.headphonesLowBattery", "Headphones battery low"),
                kind("audio.outputSwitched", "Output switched", true, no),
                kind("audio.headphonesLowered", "Volume lowered when headphones disconnect"),
                kind("audio.micKept", "Microphone kept as input"), kind("audio.onCall", "On a call")}),
        module("keepAwake", "Keep Awake & Lid", "cup.and.saucer.fill", G::system, "#AC8E68", true, 1,
               QStringLiteral("Keep your %1 awake for AI agents and builds \u2014 even with the lid closed.")
                   .arg(PlatformWords::computer),
               {kind("keepAwake.ended", "Keep awake ended"), kind("keepAwake.workDone", "Work done, sleep allowed"),
                kind("keepAwake.thermal", QStringLiteral("Stopped: %1 too hot").arg(PlatformWords::computer)), kind("keepAwake.battery", "Stopped: battery low"),
                kind("keepAwake.awaySummary", "Back from Step away"),
                kind("keepAwake.awayFailed", "Step away couldn't lock"),
                kind("keepAwake.awayPhysical", "Charger or lid while away")}),
    };
}

} // namespace

namespace ModuleCatalog {

// Function-local statics: initialised exactly once, also under concurrent first use.
const QList<ModuleDescriptor> &all()
{
    static const QList<ModuleDescriptor> table = buildTable();
    return table;
}

const QSet<QString> &liveEarModules()
{
    static const QSet<QString> ids{"devServers", "ai", "media", "calendar", "timers", "keepAwake", "audio"};
    return ids;
}

const AlertKind &petSuggestion()
{
    static const AlertKind k = kind("pet.suggestion", "Suggestion", true, false);
    return k;
}

const AlertKind &petChatAnswer()
{
    static const AlertKind k = kind("pet.chatAnswer", "Chat answer ready", true, false);
    return k;
}

const AlertKind &appUpdateReady()
{
    static const AlertKind k = kind("app.updateReady", "Update ready", true, false);
    return k;
}

const ModuleDescriptor *findDescriptor(QStringView id)
{
    for (const ModuleDescriptor &d : all()) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

const AlertKind *findAlertKind(QStringView kindId)
{
    for (const ModuleDescriptor &d : all()) {
        for (const AlertKind &k : d.alertKinds) {
            if (k.id == kindId)
                return &k;
        }
    }
    for (const AlertKind *k : {&petSuggestion(), &petChatAnswer(), &appUpdateReady()}) {
        if (k->id == kindId)
            return k;
    }
    return nullptr;
}

std::optional<ModuleDescriptor> lookupDescriptor(const QString &id)
{
    if (const ModuleDescriptor *d = findDescriptor(id))
        return *d;
    return std::nullopt;
}

std::optional<ModuleDescriptor> descriptor(const QString &id)
{
    return lookupDescriptor(id);
}

ModuleDescriptor fallback(const QString &id)
{
    return ModuleDescriptor{id, id, QStringLiteral("questionmark.square"), ModuleGroup::system, QString(),
                            QStringLiteral("#8E8E93"), {}, true, 0};
}

std::optional<AlertKind> lookupAlertKind(const QString &kindId)
{
    if (const AlertKind *k = findAlertKind(kindId))
        return *k;
    return std::nullopt;
}

std::optional<AlertKind> alertKind(const QString &kindId)
{
    return lookupAlertKind(kindId);
}

QList<ModuleDescriptor> modules(ModuleGroup group)
{
    QList<ModuleDescriptor> out;
    for (const ModuleDescriptor &d : all()) {
        if (d.group == group)
            out.append(d);
    }
    return out;
}

} // namespace ModuleCatalog

} // namespace quendle
