// The table of importable settings and the check of each value.
#include "WembrelCore/settings/SettingsSchema.h"

#include "WembrelCore/agents/ModelPrice.h"
#include "WembrelCore/audio/AudioRules.h"
#include "WembrelCore/chat/ChatProviderID.h"
#include "WembrelCore/chat/PetVoiceStyle.h"
#include "WembrelCore/clipboard/ClipboardClearAfter.h"
#include "WembrelCore/events/CopyToastMode.h"
#include "WembrelCore/events/NotificationGrouping.h"
#include "WembrelCore/home/HomeWidgetKind.h"
#include "WembrelCore/home/MediaSize.h"
#include "WembrelCore/hotkeys/KeyCombo.h"
#include "WembrelCore/hotkeys/QuitAppLists.h"
#include "WembrelCore/hotkeys/QuitHow.h"
#include "WembrelCore/hotkeys/QuitScope.h"
#include "WembrelCore/keepawake/AwayAfterUnlock.h"
#include "WembrelCore/keepawake/GuardrailPolicy.h"
#include "WembrelCore/keepawake/KeepAwakeRules.h"
#include "WembrelCore/keepawake/WorkloadRule.h"
#include "WembrelCore/maintenance/AppDeleteAction.h"
#include "WembrelCore/notch/AlertCardSize.h"
#include "WembrelCore/ears/EarWidth.h"
#include "WembrelCore/notch/NotchTheme.h"
#include "WembrelCore/onboarding/ShortcutTile.h"
#include "WembrelCore/pet/PetCardStyle.h"
#include "WembrelCore/pet/PetChattiness.h"
#include "WembrelCore/pet/PetKind.h"
#include "WembrelCore/pet/PetPlace.h"
#include "WembrelCore/phone/PhoneWhen.h"
#include "WembrelCore/projects/Editor.h"
#include "WembrelCore/reports/CrashReportChoice.h"
#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/settings/AlertStyle.h"
#include "WembrelCore/settings/DisplayChoice.h"
#include "WembrelCore/settings/RestingEarContent.h"
#include "WembrelCore/settings/SettingCodec.h"
#include "WembrelCore/settings/SettingsJson.h"
#include "WembrelCore/timers/ClockZone.h"
#include "WembrelCore/timers/HydrationSchedule.h"
#include "WembrelCore/timers/Place.h"

#include <QTimeZone>

namespace quendle::SettingsSchema {

QHash<QString, Validator> buildValidators();

namespace {

// Decodes the bytes as T, then asks `accept` about the value; false when they do not decode.
template <typename T, typename Pred>
Validator decoded(Pred accept)
{
    return [accept](const QByteArray &data) {
        const auto json = SettingsJson::parse(data);
        if (!json)
            return false;
        const auto value = SettingCodec<T>::fromJson(*json);
        return value.has_value() && accept(*value);
    };
}

template <typename T>
Validator anyValue()
{
    return decoded<T>([](const T &) { return true; });
}

Validator intRange(qint64 low, qint64 high)
{
    return decoded<qint64>([=](qint64 v) { return v >= low && v <= high; });
}

Validator doubleRange(double low, double high)
{
    return decoded<double>([=](double v) { return v >= low && v <= high; });
}

Validator intIn(QList<qint64> allowed)
{
    return decoded<qint64>([allowed = std::move(allowed)](qint64 v) { return allowed.contains(v); });
}

Validator textIn(QStringList allowed)
{
    return decoded<QString>([allowed = std::move(allowed)](const QString &v) { return allowed.contains(v); });
}

qsizetype chars(const QString &text)
{
    return GraphemeText::count(text);
}

// A list of at most `max` texts (no limit when max < 0), each passing `each`; optionally no text twice.
template <typename Pred>
Validator textList(qsizetype max, Pred each, bool distinct = false)
{
    return decoded<QStringList>([=](const QStringList &list) {
        if (max >= 0 && list.size() > max)
            return false;
        if (distinct && QSet<QString>(list.begin(), list.end()).size() != list.size())
            return false;
        return std::all_of(list.begin(), list.end(), each);
    });
}

template <NamedEnum E>
bool isRawValue(const QString &text)
{
    return enumFromName<E>(text).has_value();
}

bool absolutePath(const QString &text)
{
    return text.startsWith(u'/') && chars(text) < 500;
}

Validator keyCombo()
{
    return decoded<KeyCombo>([](const KeyCombo &combo) { return combo.isAllowedGlobal(); });
}

// An import may switch such a setting off, never on.
Validator offOnly()
{
    return decoded<bool>([](bool on) { return !on; });
}

const QStringList kSurfaces{"home", "dev", "stash", "focus", "system"};
const QStringList kToolIds{"json", "jwt",      "base64",     "url",  "query",    "uuid",  "timestamp", "hash",
                           "regex", "color", "numberBase", "yaml", "textCase", "lines", "lorem"};

} // namespace

QHash<QString, Validator> buildValidators()
{
    QHash<QString, Validator> table;
    const auto add = [&](const QString &name, Validator v) { table.insert(QStringLiteral("wembrel.") + name, std::move(v)); };

    for (const char *name :
         {"ai.answerFromNotch", "ai.claudeHookInbox", "ai.cleanupReminder", "ai.limitResetAlert", "ai.limits.claude",
          "ai.limits.codex", "alerts.muteAll", "alerts.respectFocus", "appearance.reduceEffects", "away.physicalAlerts",
          "away.silence", "away.sleepWhenWorkDone", "clipboard.alwaysPlainText", "clipboard.cleanLinks",
          "clipboard.clearOnLock", "clipboard.clearOnSleep", "clipboard.linkPreviews", "commandHook.enabled",
          "commandHook.onlyWhenBackground", "devServers.alertAllListeners", "events.keyboardShortcuts",
          "events.quietMode", "events.redactPreviews", "finder.cutPaste", "finder.pasteImages", "finder.renameF2",
          "finder.showCutInNotch", "general.alwaysShowDock", "general.haptics", "general.islandOnExternal",
          "general.movieMode", "general.openEarTarget", "general.openOnDrag", "general.openOnHover",
          "general.swipeGestures", "headphones.showBattery", "hover.enabled", "integrations.calls",
          "integrations.exports", "integrations.inbound", "integrations.localModels", "integrations.reviews",
          "keepAwake.allowDisplaySleep", "keepAwake.sleepWins", "keyguard.cleaningLockTrackpad",
          "keyguard.quitProtection", "media.cinematicLight", "media.earLyrics", "media.lyrics", "media.pin",
          "media.showDock", "media.visualizer", "notch.dualEars", "notch.earFitMenuBar", "notch.musicInFront",
          "notch.showRestingEars", "pet.chat.appleOffered", "pet.chat.handoff", "pet.chat.onTop", "pet.chat.voice",
          "pet.enabled", "pet.eveningRecap", "pet.messy", "pet.moments", "pet.morningBrief", "pet.realMode",
          "pet.smartBrain", "pet.suggestions", "pet.vacation", "pet.voice.babbleReactions", "pet.voice.holdOption",
          "pet.voice.readAloud", "pet.voice.sendOnRelease", "pet.voice.talk", "phone.viaReminders", "sounds.enabled",
          "timers.hydrationEnabled", "weather.fahrenheit", "weather.useLocation"})
        add(QString::fromLatin1(name), anyValue<bool>());

    // The coding agent's account poll reads a credential: a file can turn it off, not on.
    add("aiLimits.claudeOAuth", offOnly());

    add("general.display", anyValue<DisplayChoice>());
    add("notch.restingLeft", anyValue<RestingEarContent>());
    add("notch.restingRight", anyValue<RestingEarContent>());
    add("alerts.style", anyValue<AlertStyle>());
    add("notch.theme", anyValue<NotchTheme>());
    add("notch.glass", anyValue<NotchGlass>());
    add("notch.earWidth", anyValue<EarWidth>());
    add("alerts.cardSize", anyValue<AlertCardSize>());
    add("alerts.grouping", anyValue<NotificationGrouping>());
    add("clipboard.copyToastMode", anyValue<CopyToastMode>());
    add("keyguard.quitHow", anyValue<QuitHow>());
    add("keyguard.quitScope", anyValue<QuitScope>());
    add("reports.crash", anyValue<CrashReportChoice>());
    add("phone.when", anyValue<PhoneWhen>());
    add("away.afterUnlock", anyValue<AwayAfterUnlock>());
    add("pet.kind", anyValue<PetKind>());
    add("pet.place", anyValue<PetPlace>());
    add("pet.chattiness", anyValue<PetChattiness>());
    add("pet.cardStyle", anyValue<PetCardStyle>());
    add("pet.voice.speaking", anyValue<PetVoiceStyle>());
    add("maintenance.onAppDelete", anyValue<AppDeleteAction>());
    add("clipboard.clearAfter", anyValue<ClipboardClearAfter>());
    add("media.size", anyValue<MediaSize>());

    add("general.hoverDelayMs", intRange(0, 1000));
    add("general.collapseDelayMs", intRange(100, 1500));
    add("hover.delayMs", intRange(0, 1000));
    add("commandHook.thresholdSec", intRange(10, 600));
    add("ai.limitEarAt", intRange(50, 100));
    add("ai.limitStaleMinutes", intRange(5, 240));
    add("ai.stuckMinutes", intRange(5, 120));
    add("devServers.scanInterval", intRange(2, 10));
    add("keepAwake.graceSeconds", intRange(30, 1800));
    add("phone.idleMinutes", intRange(1, 240));
    add("phone.keepHours", intRange(1, 168));
    add("clipboard.limit", intRange(50, 1000));
    add("timers.recentMinutes", intRange(1, 600));
    add("appearance.animationSpeed", doubleRange(0.5, 2.0));
    add("alerts.durationSec", doubleRange(2.0, 15.0));
    add("alerts.messageTimeoutSec", doubleRange(4.0, 30.0));
    add("sounds.volume", doubleRange(0.0, 1.0));
    add("events.coalesceSec", doubleRange(0.0, 15.0));
    add("keepAwake.lidHours", doubleRange(0.5, 8.0));
    add("away.capHours", doubleRange(1.0, 12.0));
    add("pet.voice.speed", doubleRange(0.7, 1.4));

    add("notch.otherActivityGlance", intIn({0, 3, 5, 10}));
    add("keyguard.cleaningSeconds", intIn({30, 60, 120}));
    add("pet.batteryFloor", intIn({0, 10, 20, 30, 50}));
    add("vitals.cpuBusyPercent", intIn({70, 80, 90}));
    add("vitals.cpuBusyMinutes", intIn({2, 5, 10, 15}));
    add("vitals.diskFreeGB", intIn({5, 10, 20, 50}));
    add("calendar.leadMinutes", intIn({5, 10, 15}));

    add("events.quietUntil", anyValue<double>());

    for (const char *name : {"hotkey.notch", "hotkey.palette", "hotkey.clipboard", "hotkey.ocr", "hotkey.color",
                             "hotkey.quiet", "hotkey.keepAwakeLid", "hotkey.keepAwakeAuto", "hotkey.keepAwakeStop",
                             "hotkey.away", "hotkey.muteMics", "hotkey.switchOutput"})
        add(QString::fromLatin1(name), keyCombo());
    add("hotkey.cleaning", decoded<std::optional<KeyCombo>>([](const std::optional<KeyCombo> &combo) {
            return !combo || combo->isAllowedGlobal();
        }));

    add("appearance.chrome", textIn({"system", "light", "dark"}));
    add("capture.colorFormat", textIn({"hex", "rgb", "hsl", "swiftui", "uicolor"}));
    add("pet.voice.language", textIn({"auto", "en-US", "id-ID"}));
    add("pet.chat.provider",
        decoded<QString>([](const QString &v) { return v == u"auto" || isRawValue<ChatProviderID>(v); }));
    add("projects.editor", anyValue<Editor>());
    add("projects.terminal", decoded<Editor>([](Editor e) { return isTerminal(e); }));
    add("pet.name", decoded<QString>([](const QString &v) { return chars(v) <= 40; }));
    add("integrations.exportsFolder", decoded<QString>([](const QString &v) {
            return (v.startsWith(u'/') || v.startsWith(u"~/")) && chars(v) <= 1024 && !v.contains(QChar(0));
        }));
    add("onboarding.completedVersion", anyValue<std::optional<QString>>());

    const auto surface = [](const QString &v) { return kSurfaces.contains(v); };
    add("notch.dockOrder", textList(5, surface));
    add("notch.dockHidden", textList(5, surface));
    add("notch.dockOverflow", textList(5, surface));
    add("projects.sources", textList(5, [](const QString &v) {
            return QStringList{"agents", "editors", "servers", "folders", "spotlight"}.contains(v);
        }));
    add("pet.chat.providers", textList(6, isRawValue<ChatProviderID>));
    add("ai.agents", textList(-1, [](const QString &v) { return QStringList{"claudeCode", "codex", "cursor"}.contains(v); }));
    add("toolbox.detect", textList(20, [](const QString &v) { return kToolIds.contains(v); }));
    add("toolbox.recent", textList(4, [](const QString &v) { return kToolIds.contains(v); }, true));
    add("home.widgets", textList(18, isRawValue<HomeWidgetKind>, true));
    add("away.screenNeedingExtra", textList(30, [](const QString &v) { return !v.isEmpty() && chars(v) <= 80; }));
    add("ai.history.hidden", textList(500, [](const QString &v) { return chars(v) <= 80; }));
    add("clipboard.excludedApps", textList(100, [](const QString &v) { return !v.isEmpty() && chars(v) < 200; }));
    add("calendar.ids", textList(200, [](const QString &v) { return !v.isEmpty() && chars(v) < 200; }));
    add("git.roots", textList(30, absolutePath));
    // Trusting a repository lets git run what its configuration names: a file can take trust away, never grant it.
    add("git.trusted", decoded<QStringList>([](const QStringList &list) { return list.isEmpty(); }));
    add("projects.pinned", textList(200, absolutePath));
    add("projects.hidden", textList(500, absolutePath));
    const auto ports = decoded<QList<qint64>>([](const QList<qint64> &list) {
        return list.size() <= 200 && std::all_of(list.begin(), list.end(), [](qint64 p) { return p >= 1 && p <= 65535; });
    });
    add("devServers.watchedPorts", ports);
    add("devServers.ignoredPorts", ports);
    add("devServers.favoritePorts", ports);
    add("ai.limitThresholds", decoded<QList<qint64>>([](const QList<qint64> &t) {
            return t.size() == 2 && t[0] >= 50 && t[0] <= 99 && t[1] >= 50 && t[1] <= 99 && t[0] < t[1];
        }));

    add("timers.hydration", decoded<HydrationSchedule>([](const HydrationSchedule &s) { return s.startHour < s.endHour; }));
    add("weather.place", decoded<std::optional<Place>>([](const std::optional<Place> &p) {
            return !p || (p->latitude >= -90 && p->latitude <= 90 && p->longitude >= -180 && p->longitude <= 180 &&
                          chars(p->name) < 200);
        }));
    add("worldClock.zones", decoded<QList<ClockZone>>([](const QList<ClockZone> &zones) {
            return zones.size() <= 24 && std::all_of(zones.begin(), zones.end(), [](const ClockZone &z) {
                       return QTimeZone::isTimeZoneIdAvailable(z.tzID.toUtf8()) && chars(z.label) <= 40;
                   });
        }));
    add("home.widgetSizes", decoded<QMap<QString, QString>>([](const QMap<QString, QString> &sizes) {
            if (sizes.size() > 20)
                return false;
            for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
                if (!isRawValue<HomeWidgetKind>(it.key()) || !QStringList{"small", "medium", "large"}.contains(it.value()))
                    return false;
            }
            return true;
        }));
    add("home.shortcutTiles", decoded<QList<ShortcutTile>>([](const QList<ShortcutTile> &tiles) {
            return tiles.size() <= 4 &&
                   std::all_of(tiles.begin(), tiles.end(), [](const ShortcutTile &t) { return t.isValid(); });
        }));
    add("keepAwake.customRules", decoded<QList<WorkloadRule>>([](const QList<WorkloadRule> &rules) {
            return rules.size() <= 50 && std::all_of(rules.begin(), rules.end(), [](const WorkloadRule &r) {
                       return r.isValid() && r.minCPU >= 0 && r.minCPU <= 100;
                   });
        }));
    add("keepAwake.guardrails",
        decoded<GuardrailPolicy>([](const GuardrailPolicy &g) { return g.batteryFloor >= 0 && g.batteryFloor <= 100; }));
    add("keepAwake.rules", [](const QByteArray &data) {
        const auto json = SettingsJson::parse(data);
        return json && json->isObject() && KeepAwakeRules::importable(json->toObject());
    });
    add("audio.rules", decoded<AudioRules>([](const AudioRules &r) { return r.isValid(); }));
    add("keyguard.quitApps", decoded<QuitAppLists>([](const QuitAppLists &q) { return q.isValid(); }));
    add("ai.priceOverrides", decoded<QMap<QString, ModelPrice>>([](const QMap<QString, ModelPrice> &prices) {
            if (prices.size() > 100)
                return false;
            return std::all_of(prices.cbegin(), prices.cend(), [](const ModelPrice &p) {
                return p.input >= 0 && p.input < 10000 && p.output >= 0 && p.output < 10000 &&
                       p.cacheReadMultiplier >= 0 && p.cacheReadMultiplier <= 1;
            });
        }));
    return table;
}

} // namespace quendle::SettingsSchema
