#include "WembrelCore/settings/SettingsIndex.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/settings/SettingRegistry.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

size_t qHash(const SettingEntry &e, size_t seed)
{
    return qHashMulti(seed, e.key.value_or(QString()), e.key.has_value(), e.title, e.keywords, int(e.page), e.section,
                      e.internal, e.alsoKeys, e.inPlace);
}

namespace {

SettingEntry V(std::optional<QString> key, QString title, QStringList keywords, SettingsPage page, QString section,
               QStringList alsoKeys)
{
    return SettingEntry{std::move(key), std::move(title), std::move(keywords), page, std::move(section), false,
                        std::move(alsoKeys), false};
}

SettingEntry I(const QString &name, bool inPlace)
{
    return SettingEntry{u"wembrel."_s + name, name, {}, SettingsPage::general, u"Internal"_s, true, {}, inPlace};
}

// The rows written into the program: visible rows in table order, then the
// settings kept by editors or the app that have no row of their own.
QList<SettingEntry> fixedTable()
{
    return {
    V(u"wembrel.general.launchAtLogin"_s, u"Launch Quendle at login"_s, {u"startup"_s, u"boot"_s}, SettingsPage::general, u"Startup"_s, {}),
    V(u"wembrel.general.alwaysShowDock"_s, u"Always show in Dock"_s, {u"dock icon"_s, u"menu bar"_s}, SettingsPage::general, u"Startup"_s, {}),
    V(u"wembrel.general.display"_s, u"Show the notch on"_s, {u"monitor"_s, u"screen"_s}, SettingsPage::general, u"Displays"_s, {}),
    V(u"wembrel.general.islandOnExternal"_s, u"Floating island on displays without a notch"_s, {u"external"_s, u"monitor"_s}, SettingsPage::general, u"Displays"_s, {}),
    V(u"wembrel.general.openOnHover"_s, u"Open the notch"_s, {u"click"_s, u"hover"_s, u"open on hover"_s, u"open on click"_s}, SettingsPage::notchEars, u"Opening"_s, {}),
    V(u"wembrel.general.openEarTarget"_s, u"Open what the ears show"_s, {u"ears"_s, u"event"_s, u"live"_s, u"shelf"_s, u"hover"_s, u"jump"_s}, SettingsPage::notchEars, u"Opening"_s, {}),
    V(u"wembrel.general.hoverDelayMs"_s, u"Hover delay"_s, {u"open delay"_s}, SettingsPage::notchEars, u"Opening"_s, {}),
    V(u"wembrel.general.collapseDelayMs"_s, u"Collapse delay"_s, {u"close delay"_s}, SettingsPage::notchEars, u"Opening"_s, {}),
    V(u"wembrel.general.openOnDrag"_s, u"Open when dragging files onto the notch"_s, {u"drop"_s, u"files"_s}, SettingsPage::notchEars, u"Opening"_s, {}),
    V(u"wembrel.general.swipeGestures"_s, u"Swipe with two fingers to switch surfaces"_s, {u"trackpad"_s, u"gesture"_s}, SettingsPage::notchEars, u"Opening"_s, {}),
    V(u"wembrel.general.haptics"_s, u"Haptic feedback"_s, {u"vibration"_s, u"trackpad"_s}, SettingsPage::notchEars, u"Opening"_s, {}),
    V(u"wembrel.notch.theme"_s, u"Notch theme"_s, {u"liquid glass"_s, u"glass"_s, u"black"_s, u"transparent"_s, u"look"_s, u"appearance"_s}, SettingsPage::notchEars, u"Notch theme"_s, {}),
    V(u"wembrel.notch.glass"_s, u"Glass"_s, {u"liquid glass"_s, u"clear"_s, u"tinted"_s, u"frost"_s, u"transparency"_s, u"level"_s}, SettingsPage::notchEars, u"Notch theme"_s, {}),
    V(u"wembrel.notch.earWidth"_s, u"Ear width"_s, {u"size"_s}, SettingsPage::notchEars, u"Ears"_s, {}),
    V(u"wembrel.notch.earFitMenuBar"_s, u"Fit to the menu bar"_s, {u"auto"_s, u"fit"_s, u"menu bar"_s, u"overlap"_s, u"icons"_s}, SettingsPage::notchEars, u"Ears"_s, {}),
    V(u"wembrel.notch.dualEars"_s, u"Show two live activities at once"_s, {u"dual"_s, u"both ears"_s, u"one at a time"_s, u"two at once"_s, u"split"_s, u"music"_s}, SettingsPage::notchEars, u"Ears"_s, {}),
    V(u"wembrel.notch.showRestingEars"_s, u"Show resting ears when nothing is live"_s, {u"idle"_s, u"clock"_s, u"battery"_s}, SettingsPage::notchEars, u"Ears"_s, {}),
    V(u"wembrel.notch.restingLeft"_s, u"Left ear"_s, {u"resting"_s}, SettingsPage::notchEars, u"Ears"_s, {}),
    V(u"wembrel.notch.restingRight"_s, u"Right ear"_s, {u"resting"_s}, SettingsPage::notchEars, u"Ears"_s, {}),
    V(u"wembrel.general.movieMode"_s, u"Movie mode"_s, {u"full screen"_s, u"fullscreen"_s, u"video"_s, u"film"_s, u"hide"_s, u"netflix"_s, u"youtube"_s}, SettingsPage::notchEars, u"While something plays"_s, {}),
    V(u"wembrel.notch.musicInFront"_s, u"Keep music in front"_s, {u"music"_s, u"media"_s, u"priority"_s, u"hover"_s, u"now playing"_s}, SettingsPage::notchEars, u"While something plays"_s, {}),
    V(u"wembrel.notch.otherActivityGlance"_s, u"Show other live activity"_s, {u"glance"_s, u"music"_s, u"ears"_s, u"events"_s, u"minutes"_s}, SettingsPage::notchEars, u"While something plays"_s, {}),
    V(std::nullopt, u"Edit dock…"_s, {u"surfaces"_s, u"reorder"_s, u"hide"_s, u"show"_s, u"overflow"_s, u"more"_s, u"manage docks"_s, u"dock order"_s}, SettingsPage::notchEars, u"Dock"_s, {}),
    V(u"wembrel.appearance.chrome"_s, u"Settings appearance"_s, {u"dark"_s, u"light"_s, u"theme"_s, u"mode"_s}, SettingsPage::general, u"Appearance"_s, {}),
    V(u"wembrel.appearance.animationSpeed"_s, u"Animation speed"_s, {u"motion"_s}, SettingsPage::general, u"Appearance"_s, {}),
    V(u"wembrel.appearance.reduceEffects"_s, u"Reduce effects"_s, {u"motion"_s, u"transparency"_s, u"accessibility"_s}, SettingsPage::general, u"Appearance"_s, {}),
    V(u"wembrel.keyguard.quitProtection"_s, u"Protect against accidental "_s + PlatformWords::shortcut(u"Q"_s), {u"quit"_s, u"cmd q"_s, PlatformWords::shortcut(u"Q"_s), u"accidental"_s, u"hold"_s}, SettingsPage::system, u"Quit protection"_s, {}),
    V(u"wembrel.keyguard.quitHow"_s, u"How"_s, {u"hold"_s, u"press twice"_s, u"quit"_s}, SettingsPage::system, u"Quit protection"_s, {}),
    V(u"wembrel.keyguard.quitScope"_s, u"Apps"_s, {u"all apps"_s, u"only these"_s, u"quit"_s}, SettingsPage::system, u"Quit protection"_s, {}),
    V(u"wembrel.keyguard.quitApps"_s, u"Apps left out or protected"_s, {u"add app"_s, u"exclude"_s, u"quit"_s}, SettingsPage::system, u"Quit protection"_s, {}),
    V(u"wembrel.keyguard.cleaningSeconds"_s, u"Lasts"_s, {u"cleaning"_s, u"wipe"_s, u"clean keyboard"_s, u"duration"_s}, SettingsPage::system, u"Cleaning mode"_s, {}),
    V(u"wembrel.keyguard.cleaningLockTrackpad"_s, u"Also lock the trackpad"_s, {u"cleaning"_s, u"trackpad"_s, u"mouse"_s, u"wipe"_s}, SettingsPage::system, u"Cleaning mode"_s, {}),
    V(std::nullopt, u"Clear agent session history…"_s, {u"sessions"_s, u"agents"_s, u"claude"_s, u"codex"_s, u"history"_s, u"delete"_s}, SettingsPage::privacy, u"Storage"_s, {}),
    V(std::nullopt, u"Export settings…"_s, {u"backup"_s, u"save"_s, u"json"_s}, SettingsPage::general, u"Transfer or Reset"_s, {}),
    V(std::nullopt, u"Import settings…"_s, {u"restore"_s, u"load"_s, u"json"_s}, SettingsPage::general, u"Transfer or Reset"_s, {}),
    V(std::nullopt, u"Reset all settings…"_s, {u"defaults"_s, u"factory"_s}, SettingsPage::general, u"Transfer or Reset"_s, {}),
    V(std::nullopt, u"Send feedback"_s, {u"feedback"_s, u"bug"_s, u"idea"_s, u"praise"_s, u"report"_s, u"contact"_s, u"support"_s, u"help"_s}, SettingsPage::about, u"Send feedback"_s, {}),
    V(u"wembrel.reports.crash"_s, u"Crash reports"_s, {u"crash"_s, u"quit unexpectedly"_s, u"report"_s, u"diagnostics"_s, u"bug"_s}, SettingsPage::about, u"Feedback"_s, {}),
    V(std::nullopt, u"Edit Home widgets…"_s, {u"widgets"_s, u"canvas"_s, u"reorder"_s, u"add"_s, u"remove"_s, u"widget size"_s, u"small"_s, u"medium"_s, u"large"_s, u"quick toggles"_s, u"dark mode"_s, u"desktop icons"_s, u"eject"_s, u"empty trash"_s, u"lock screen"_s}, SettingsPage::home, u"Widgets"_s, {}),
    V(std::nullopt, u"Choose city and units…"_s, {u"weather"_s, u"city"_s, u"place"_s, u"location"_s, u"gps"_s, u"fahrenheit"_s, u"celsius"_s, u"temperature"_s, u"units"_s}, SettingsPage::home, u"Weather"_s, {}),
    V(u"wembrel.media.lyrics"_s, u"Lyrics"_s, {u"lyrics"_s, u"lrclib"_s, u"karaoke"_s, u"sing"_s, u"synced"_s}, SettingsPage::music, u"Media"_s, {}),
    V(u"wembrel.media.earLyrics"_s, u"Lyrics in the ears"_s, {u"lyrics"_s, u"ears"_s, u"marquee"_s}, SettingsPage::notchEars, u"While something plays"_s, {}),
    V(u"wembrel.media.cinematicLight"_s, u"Cinematic light"_s, {u"glow"_s, u"artwork"_s, u"colour"_s, u"color"_s, u"ambient"_s}, SettingsPage::music, u"Media"_s, {}),
    V(u"wembrel.media.pin"_s, u"Pin keeps the notch open"_s, {u"pin"_s, u"keep open"_s, u"stay open"_s}, SettingsPage::music, u"Media"_s, {}),
    V(u"wembrel.media.size"_s, u"Size"_s, {u"compact"_s, u"regular"_s, u"full"_s, u"big"_s, u"small"_s, u"media size"_s}, SettingsPage::music, u"Media"_s, {}),
    V(u"wembrel.media.showDock"_s, u"Show the dock in Media"_s, {u"dock"_s, u"floating buttons"_s, u"hide dock"_s}, SettingsPage::music, u"Media"_s, {}),
    V(u"wembrel.media.visualizer"_s, u"Real-time visualizer"_s, {u"visualizer"_s, u"bars"_s, u"spectrum"_s, u"equalizer"_s, u"audio"_s}, SettingsPage::music, u"Media"_s, {}),
    V(u"wembrel.calendar.leadMinutes"_s, u"Remind me before meetings"_s, {u"meeting"_s, u"countdown"_s, u"minutes"_s, u"lead"_s, u"early"_s, u"calendar"_s}, SettingsPage::calendar, u"Meetings"_s, {}),
    V(u"wembrel.calendar.ids"_s, u"Calendars"_s, {u"calendar"_s, u"work"_s, u"personal"_s, u"choose calendars"_s, u"which calendars"_s}, SettingsPage::calendar, u"Meetings"_s, {}),
    V(std::nullopt, u"Edit time zones…"_s, {u"world clock"_s, u"cities"_s, u"time zones"_s}, SettingsPage::home, u"World clock"_s, {}),
    V(u"wembrel.devServers.scanInterval"_s, u"Scan every"_s, {u"dev servers"_s, u"ports"_s, u"interval"_s}, SettingsPage::developer, u"Scanning"_s, {}),
    V(u"wembrel.devServers.watchedPorts"_s, u"Watched ports"_s, {u"dev servers"_s, u"alert"_s}, SettingsPage::developer, u"Ports"_s, {}),
    V(u"wembrel.devServers.ignoredPorts"_s, u"Ignored ports"_s, {u"dev servers"_s, u"hide"_s}, SettingsPage::developer, u"Ports"_s, {}),
    V(u"wembrel.devServers.alertAllListeners"_s, u"Alert for every new port"_s, {u"ports"_s, u"listener"_s, u"listening"_s, u"not only dev servers"_s}, SettingsPage::developer, u"Scanning"_s, {}),
    V(u"wembrel.git.roots"_s, u"Project folders"_s, {u"git"_s, u"repos"_s, u"repository"_s}, SettingsPage::developer, u"Project folders"_s, {}),
    V(u"wembrel.commandHook.enabled"_s, u"Tell me when a long command finishes"_s, {u"shell"_s, u"zsh"_s, u"bash"_s, u"fish"_s, u"hook"_s}, SettingsPage::developer, u"Long command finished"_s, {}),
    V(u"wembrel.commandHook.thresholdSec"_s, u"Commands longer than"_s, {u"duration"_s}, SettingsPage::developer, u"Long command finished"_s, {}),
    V(u"wembrel.commandHook.onlyWhenBackground"_s, u"Only when the terminal isn't in front"_s, {u"background"_s}, SettingsPage::developer, u"Long command finished"_s, {}),
    V(u"wembrel.toolbox.detect"_s, u"Smart clipboard"_s, {u"toolbox"_s, u"json"_s, u"jwt"_s, u"base64"_s}, SettingsPage::clipboard, u"Smart clipboard"_s, {}),
    V(u"wembrel.clipboard.limit"_s, u"Keep items"_s, {u"clipboard"_s, u"history size"_s}, SettingsPage::clipboard, u"History"_s, {}),
    V(u"wembrel.clipboard.excludedApps"_s, u"Never record from"_s, {u"clipboard"_s, u"password"_s, u"exclude"_s, u"ignore apps"_s}, SettingsPage::clipboard, u"Never record from"_s, {}),
    V(u"wembrel.clipboard.copyToastMode"_s, u"Copy toast"_s, {u"clipboard"_s, u"copied"_s, u"toast"_s, u"events"_s, u"smart clipboard"_s}, SettingsPage::clipboard, u"When you copy"_s, {}),
    V(u"wembrel.events.redactPreviews"_s, u"Hide what you copied"_s, {u"redact"_s, u"privacy"_s, u"hide text"_s, u"toast"_s, u"copied"_s}, SettingsPage::clipboard, u"When you copy"_s, {}),
    V(u"wembrel.clipboard.cleanLinks"_s, u"Remove tracking from links"_s, {u"clipboard"_s, u"utm"_s, u"fbclid"_s, u"gclid"_s, u"trackers"_s, u"clean links"_s}, SettingsPage::clipboard, u"When you copy"_s, {}),
    V(u"wembrel.clipboard.linkPreviews"_s, u"Show link previews"_s, {u"clipboard"_s, u"link"_s, u"preview"_s, u"title"_s, u"summary"_s, u"favicon"_s}, SettingsPage::clipboard, u"When you copy"_s, {}),
    V(u"wembrel.clipboard.alwaysPlainText"_s, u"Always paste as plain text"_s, {u"clipboard"_s, u"formatting"_s, u"rich text"_s, u"⌥↩"_s}, SettingsPage::clipboard, u"When you paste"_s, {}),
    V(u"wembrel.clipboard.clearAfter"_s, u"After"_s, {u"clipboard"_s, u"clear"_s, u"auto clear"_s, u"privacy"_s, u"timer"_s}, SettingsPage::clipboard, u"Clear the clipboard"_s, {}),
    V(u"wembrel.clipboard.clearOnLock"_s, u"When the "_s + PlatformWords::computer + u" locks"_s, {u"clipboard"_s, u"clear"_s, u"lock"_s, u"privacy"_s}, SettingsPage::clipboard, u"Clear the clipboard"_s, {}),
    V(u"wembrel.clipboard.clearOnSleep"_s, u"When the "_s + PlatformWords::computer + u" sleeps"_s, {u"clipboard"_s, u"clear"_s, u"sleep"_s, u"privacy"_s}, SettingsPage::clipboard, u"Clear the clipboard"_s, {}),
    V(u"wembrel.capture.colorFormat"_s, u"Copy as"_s, {u"colour"_s, u"hex"_s, u"rgb"_s, u"format"_s}, SettingsPage::clipboard, u"Color picker"_s, {}),
    V(u"wembrel.finder.cutPaste"_s, u"Cut and paste files"_s, {u"cut"_s, u"paste"_s, u"move"_s, u"finder"_s, PlatformWords::shortcut(u"X"_s), PlatformWords::shortcut(u"V"_s)}, SettingsPage::clipboard, PlatformWords::files, {}),
    V(u"wembrel.finder.showCutInNotch"_s, u"Show cut files in the notch"_s, {u"cut"_s, u"ears"_s, u"shelf"_s}, SettingsPage::clipboard, PlatformWords::files, {}),
    V(u"wembrel.finder.renameF2"_s, u"Rename with F2"_s, {u"rename"_s, u"f2"_s, u"finder"_s}, SettingsPage::clipboard, PlatformWords::files, {}),
    V(u"wembrel.finder.pasteImages"_s, u"Paste images as files"_s, {u"paste"_s, u"image"_s, u"screenshot"_s, u"png"_s, u"finder"_s}, SettingsPage::clipboard, PlatformWords::files, {}),
    V(u"wembrel.timers.hydrationEnabled"_s, u"Hydration reminder"_s, {u"water"_s, u"hydration"_s, u"drink"_s, u"reminder"_s, u"nudge"_s, u"timer"_s}, SettingsPage::focus, u"Reminders"_s, {}),
    V(u"wembrel.timers.hydration"_s, u"Every"_s, {u"water"_s, u"hydration"_s, u"interval"_s, u"minutes"_s, u"how often"_s, u"drink"_s}, SettingsPage::focus, u"Reminders"_s, {}),
    V(std::nullopt, u"Between"_s, {u"water"_s, u"hydration"_s, u"hours"_s, u"active hours"_s, u"from"_s, u"until"_s, u"quiet"_s}, SettingsPage::focus, u"Reminders"_s, {}),
    V(u"wembrel.keepAwake.allowDisplaySleep"_s, u"Allow the display to sleep"_s, {u"keep awake"_s, u"caffeinate"_s, u"screen"_s}, SettingsPage::keepAwake, u"Manual"_s, {}),
    V(u"wembrel.keepAwake.graceSeconds"_s, u"Grace period"_s, {u"keep awake"_s, u"after work stops"_s, u"sleep when done"_s}, SettingsPage::keepAwake, u"Automatic"_s, {}),
    V(u"wembrel.keepAwake.customRules"_s, u"Commands to keep awake for"_s, {u"keep awake"_s, u"processes"_s, u"rules"_s}, SettingsPage::keepAwake, u"Automatic"_s, {}),
    V(std::nullopt, u"Automatic rules…"_s, {u"keep awake"_s, u"rules"_s, u"apps"_s, u"power adapter"_s, u"external display"_s, u"automatic"_s}, SettingsPage::keepAwake, u"Automatic"_s, {}),
    V(u"wembrel.maintenance.onAppDelete"_s, u"When I delete an app"_s, {u"uninstall"_s, u"app cleaner"_s, u"leftovers"_s, u"trash"_s, u"delete app"_s, u"remove app"_s, u"clean up"_s}, SettingsPage::system, u"App cleaner"_s, {}),
    V(u"wembrel.headphones.showBattery"_s, u"Show headphone battery"_s, {u"airpods"_s, u"battery"_s, u"headphones"_s, u"case"_s, u"left"_s, u"right"_s}, SettingsPage::music, u"Audio & HUD"_s, {}),
    V(std::nullopt, u"Audio rules…"_s, {u"headphones"_s, u"unplugged"_s, u"volume"_s, u"keep microphone"_s, u"muted mic"_s, u"rules"_s}, SettingsPage::music, u"Audio & HUD"_s, {}),
    V(std::nullopt, u"Lid helper…"_s, {u"lid"_s, u"clamshell"_s, u"closed lid"_s, u"helper"_s, u"lidrun"_s, u"password"_s, u"sleep when done"_s}, SettingsPage::keepAwake, u"Lid closed"_s, {}),
    V(u"wembrel.keepAwake.lidHours"_s, u"Longest run"_s, {u"lid"_s, u"hours"_s, u"clamshell"_s, u"stay awake"_s, u"deadline"_s}, SettingsPage::keepAwake, u"Lid closed"_s, {}),
    V(u"wembrel.keepAwake.guardrails"_s, u"Stop at battery"_s, {u"battery"_s, u"thermal"_s, u"charging"_s, u"hot"_s, u"guardrails"_s}, SettingsPage::keepAwake, u"Safety"_s, {}),
    V(u"wembrel.keepAwake.sleepWins"_s, u"Sleep normally wins over other apps"_s, {u"sleep"_s, u"lid"_s, u"won't sleep"_s, u"hot"_s, u"sleepdisabled"_s, u"amphetamine"_s, u"lidrun"_s}, SettingsPage::keepAwake, u"Safety"_s, {}),
    V(u"wembrel.away.capHours"_s, u"Away for at most"_s, {u"away"_s, u"lock"_s, u"time limit"_s, u"hours"_s}, SettingsPage::keepAwake, u"Step away"_s, {}),
    V(u"wembrel.away.sleepWhenWorkDone"_s, u"Sleep when work is done"_s, {u"away"_s, u"night"_s, u"sleep"_s}, SettingsPage::keepAwake, u"Step away"_s, {}),
    V(u"wembrel.away.afterUnlock"_s, u"After you unlock"_s, {u"away"_s, u"keep awake"_s}, SettingsPage::keepAwake, u"Step away"_s, {}),
    V(u"wembrel.away.silence"_s, u"Silence this "_s + PlatformWords::computer + u" while away"_s, {u"silence"_s, u"mute"_s, u"quiet"_s, u"sound"_s, u"away"_s}, SettingsPage::keepAwake, u"Step away"_s, {}),
    V(u"wembrel.away.physicalAlerts"_s, u"Charger and lid alerts"_s, {u"away"_s, u"charger"_s, u"unplugged"_s, u"lid"_s, u"theft"_s}, SettingsPage::keepAwake, u"Step away"_s, {}),
    V(u"wembrel.away.screenNeedingExtra"_s, u"Also warn about these apps"_s, {u"away"_s, u"screen"_s, u"gui automation"_s}, SettingsPage::keepAwake, u"Step away"_s, {}),
    V(std::nullopt, u"Forward to my phone while away"_s, {u"away"_s, u"phone"_s, u"telegram"_s}, SettingsPage::keepAwake, u"Step away"_s, {u"wembrel.away.forward.ai.stuck"_s, u"wembrel.away.forward.ai.finished"_s, u"wembrel.away.forward.git.ciFail"_s, u"wembrel.away.forward.keepAwake.thermal"_s, u"wembrel.away.forward.keepAwake.battery"_s}),
    V(u"wembrel.alerts.muteAll"_s, u"Mute all alerts"_s, {u"silence"_s, u"notifications"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.sounds.enabled"_s, u"Sounds"_s, {u"sound"_s, u"chime"_s, u"tick"_s, u"pet"_s, u"audio"_s, u"play sounds"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.sounds.volume"_s, u"Volume"_s, {u"sound"_s, u"loudness"_s, u"chime"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.alerts.style"_s, u"Default look"_s, {u"show alerts as"_s, u"card"_s, u"ear"_s, u"ears for everything"_s, u"style"_s, u"look"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(std::nullopt, u"Card size"_s, {u"card size"_s, u"compact"_s, u"regular"_s, u"small"_s, u"size"_s, u"sample card"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.alerts.grouping"_s, u"Notification grouping"_s, {u"stack"_s, u"group"_s, u"by app"_s, u"notifications"_s, u"inbox"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.alerts.durationSec"_s, u"Alert duration"_s, {u"seconds"_s, u"dismiss"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.alerts.messageTimeoutSec"_s, u"Message timeout"_s, {u"imessage"_s, u"messages"_s}, SettingsPage::notifications, u"Alerts · Messages"_s, {}),
    V(u"wembrel.events.coalesceSec"_s, u"Group repeats within"_s, {u"coalesce"_s, u"×N"_s, u"toasts"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.events.keyboardShortcuts"_s, PlatformWords::keys(u"⌘↩"_s) + u" and Esc on cards"_s, {u"keyboard"_s}, SettingsPage::notifications, u"Global"_s, {}),
    V(u"wembrel.events.quietMode"_s, u"Quiet mode"_s, {u"focus"_s, u"do not disturb"_s, u"dnd"_s}, SettingsPage::notifications, u"Quiet mode"_s, {}),
    V(u"wembrel.alerts.respectFocus"_s, u"Quiet mode silences events"_s, {u"focus"_s}, SettingsPage::notifications, u"Quiet mode"_s, {}),
    V(u"wembrel.hover.enabled"_s, u"Show hover cards"_s, {u"tooltip"_s, u"hover"_s}, SettingsPage::notifications, u"Hover cards"_s, {}),
    V(u"wembrel.hover.delayMs"_s, u"Delay"_s, {u"hover card delay"_s}, SettingsPage::notifications, u"Hover cards"_s, {}),
    V(u"wembrel.vitals.cpuBusyPercent"_s, u"CPU busy above"_s, {u"cpu"_s, u"busy"_s, u"percent"_s, u"vitals"_s}, SettingsPage::system, u"Vitals"_s, {}),
    V(u"wembrel.vitals.cpuBusyMinutes"_s, u"CPU busy for"_s, {u"cpu"_s, u"busy"_s, u"minutes"_s, u"vitals"_s}, SettingsPage::system, u"Vitals"_s, {}),
    V(u"wembrel.vitals.diskFreeGB"_s, u"Disk almost full below"_s, {u"disk"_s, u"storage"_s, u"free space"_s, u"vitals"_s}, SettingsPage::system, u"Vitals"_s, {}),
    V(u"wembrel.phone.viaReminders"_s, u"Alert my iPhone"_s, {u"phone"_s, u"iphone"_s, u"reminders"_s, u"icloud"_s, u"mobile"_s}, SettingsPage::notifications, u"Phone alerts"_s, {}),
    V(u"wembrel.phone.when"_s, u"Send to my phone"_s, {u"away"_s, u"locked"_s, u"idle"_s, u"always"_s}, SettingsPage::notifications, u"Phone alerts"_s, {}),
    V(u"wembrel.phone.idleMinutes"_s, u"Idle for"_s, {u"idle"_s, u"minutes"_s}, SettingsPage::notifications, u"Phone alerts"_s, {}),
    V(u"wembrel.phone.keepHours"_s, u"Remove sent reminders after"_s, {u"cleanup"_s, u"reminders"_s, u"hours"_s}, SettingsPage::notifications, u"Phone alerts"_s, {}),
    V(std::nullopt, u"Telegram bot"_s, {u"phone"_s, u"telegram"_s, u"mobile"_s, u"remote"_s}, SettingsPage::notifications, u"Phone alerts"_s, {}),
    V(std::nullopt, u"You use Quendle for"_s, {u"persona"_s, u"everyday"_s, u"developer"_s, u"ai engineer"_s, u"freelancer"_s, u"writer"_s, u"video editor"_s, u"preset"_s, u"set up"_s}, SettingsPage::general, u"Set up for"_s, {}),
    V(std::nullopt, u"Run setup again…"_s, {u"onboarding"_s, u"welcome"_s, u"tour"_s}, SettingsPage::general, u"Set up for"_s, {}),
    V(u"wembrel.integrations.calls"_s, u"On a call"_s, {u"call"_s, u"zoom"_s, u"meet"_s, u"teams"_s, u"facetime"_s, u"mic"_s, u"mute"_s, u"microphone"_s}, SettingsPage::integrations, u"Everyday"_s, {}),
    V(std::nullopt, u"Reminders"_s, {u"reminders"_s, u"due"_s, u"to-do"_s, u"tick"_s}, SettingsPage::integrations, u"Everyday"_s, {}),
    V(std::nullopt, u"Shortcuts on Home"_s, {u"shortcuts"_s, u"run shortcut"_s, u"home"_s}, SettingsPage::integrations, u"Everyday"_s, {}),
    V(u"wembrel.integrations.reviews"_s, u"Pull requests to review"_s, {u"github"_s, u"gh"_s, u"pr"_s, u"review"_s, u"pull request"_s}, SettingsPage::integrations, u"Developer"_s, {}),
    V(u"wembrel.integrations.localModels"_s, u"Local models"_s, {u"ollama"_s, u"lm studio"_s, u"llm"_s, u"model"_s, u"unload"_s}, SettingsPage::integrations, u"AI engineer"_s, {}),
    V(u"wembrel.integrations.exports"_s, u"Exports finished"_s, {u"export"_s, u"render"_s, u"final cut"_s, u"premiere"_s, u"resolve"_s, u"movies"_s}, SettingsPage::integrations, u"Video editor"_s, {}),
    V(u"wembrel.integrations.exportsFolder"_s, u"Choose Folder…"_s, {u"watch folder"_s, u"movies"_s}, SettingsPage::integrations, u"Video editor"_s, {}),
    V(u"wembrel.integrations.inbound"_s, u"Allow scripts and Shortcuts"_s, {u"quendle://"_s, u"cli"_s, u"command"_s, u"script"_s, u"url scheme"_s, u"ear"_s, u"progress"_s}, SettingsPage::integrations, u"Send to the notch"_s, {}),
    V(std::nullopt, u"Not possible yet"_s, {u"final cut"_s, u"resolve"_s, u"notifications"_s, u"slack"_s, u"huddle"_s, u"toggl"_s, u"linear"_s, u"todoist"_s}, SettingsPage::integrations, u"Not possible yet"_s, {}),
    V(std::nullopt, u"Claude Code hooks"_s, {u"claude"_s, u"hooks"_s, u"connect"_s, u"needs you"_s}, SettingsPage::integrations, u"AI agents"_s, {}),
    V(std::nullopt, u"Claude Code statusline"_s, {u"claude"_s, u"statusline"_s, u"limits"_s, u"connect"_s}, SettingsPage::integrations, u"AI agents"_s, {}),
    V(std::nullopt, u"Codex notifications"_s, {u"codex"_s, u"notify"_s, u"connect"_s}, SettingsPage::integrations, u"AI agents"_s, {}),
    V(std::nullopt, u"Long commands"_s, {u"zsh"_s, u"bash"_s, u"fish"_s, u"hook"_s, u"connect"_s}, SettingsPage::integrations, u"Shell"_s, {}),
    V(std::nullopt, u"Docker engine"_s, {u"docker"_s, u"orbstack"_s, u"colima"_s, u"podman"_s}, SettingsPage::integrations, u"Runtime & tools"_s, {}),
    V(u"wembrel.pet.enabled"_s, u"Show pet"_s, {u"companion"_s, u"mochi"_s, u"cat"_s, u"tamagotchi"_s, u"pet"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.kind"_s, u"Pet"_s, {u"cat"_s, u"capybara"_s, u"shiba"_s, u"penguin"_s, u"hamster"_s, u"axolotl"_s, u"otter"_s, u"chick"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.name"_s, u"Name"_s, {u"pet name"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.place"_s, u"Where"_s, {u"outline"_s, u"walk"_s, u"sit"_s, u"under the notch"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.chattiness"_s, u"Chattiness"_s, {u"quiet"_s, u"chatty"_s, u"say hi"_s, u"breaks"_s, u"suggestions"_s, u"nudges"_s, u"dance"_s, u"music"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(std::nullopt, u"What the pet brings"_s, {u"events"_s, u"ear"_s, u"pet"_s, u"both"_s, u"brings"_s, u"deliver"_s, u"news"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.cardStyle"_s, u"Card style"_s, {u"glass"_s, u"frosted"_s, u"solid"_s, u"sticker"_s, u"tint"_s, u"bubble"_s, u"look"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.batteryFloor"_s, u"Sleep on battery under"_s, {u"battery"_s, u"sleep"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.realMode"_s, u"Real pet mode"_s, {u"real"_s, u"needs"_s, u"hungry"_s, u"peckish"_s, u"bored"_s, u"sleepy"_s, u"tamagotchi"_s, u"mood"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.vacation"_s, u"On vacation"_s, {u"vacation"_s, u"holiday"_s, u"pause"_s, u"freeze"_s, u"needs"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.messy"_s, u"Messy pet"_s, {u"messy"_s, u"mess"_s, u"poop"_s, u"tidy"_s, u"clean"_s}, SettingsPage::pet, u"Notch pet"_s, {}),
    V(u"wembrel.pet.moments"_s, u"Proactive moments"_s, {u"proactive"_s, u"moment"_s, u"away"_s, u"meeting"_s, u"limit"_s, u"snooze"_s, u"while you were away"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(u"wembrel.pet.morningBrief"_s, u"Morning brief"_s, {u"brief"_s, u"today"_s, u"agenda"_s, u"morning"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(u"wembrel.pet.eveningRecap"_s, u"Evening recap"_s, {u"recap"_s, u"summary"_s, u"evening"_s, u"streak"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(u"wembrel.pet.suggestions"_s, u"Suggestions"_s, {u"routine"_s, u"suggest"_s, u"usually"_s, u"habit"_s, u"smart"_s, u"show as"_s}, SettingsPage::pet, u"Assistant"_s, {u"wembrel.alert.pet.suggestion.ears"_s, u"wembrel.alert.pet.suggestion.notify"_s, u"wembrel.alert.pet.suggestion.sound"_s, u"wembrel.alert.pet.suggestion.phone"_s, u"wembrel.alert.pet.suggestion.timeSensitive"_s, u"wembrel.alert.pet.suggestion.style"_s, u"wembrel.alert.pet.suggestion.durationSec"_s, u"wembrel.alert.pet.suggestion.rateLimitSec"_s, u"wembrel.alert.pet.suggestion.petRoute"_s, u"wembrel.alert.pet.suggestion.enabled"_s}),
    V(u"wembrel.pet.smartBrain"_s, u"Answer with AI"_s, {u"claude"_s, u"ask"_s, u"smart"_s, u"ai"_s, u"explain"_s, u"chat"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(u"wembrel.pet.chat.provider"_s, u"Answer with"_s, {u"auto"_s, u"provider"_s, u"apple intelligence"_s, u"apple"_s, u"claude"_s, u"codex"_s, u"gemini"_s, u"ollama"_s, u"lm studio"_s, u"local"_s, u"model"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(u"wembrel.pet.chat.providers"_s, u"Chat providers"_s, {u"apple intelligence"_s, u"apple"_s, u"claude code"_s, u"codex"_s, u"gemini"_s, u"ollama"_s, u"lm studio"_s, u"local"_s, u"chat"_s}, SettingsPage::pet, u"Assistant"_s, {u"wembrel.alert.pet.chatAnswer.ears"_s, u"wembrel.alert.pet.chatAnswer.notify"_s, u"wembrel.alert.pet.chatAnswer.sound"_s, u"wembrel.alert.pet.chatAnswer.phone"_s, u"wembrel.alert.pet.chatAnswer.timeSensitive"_s, u"wembrel.alert.pet.chatAnswer.style"_s, u"wembrel.alert.pet.chatAnswer.durationSec"_s, u"wembrel.alert.pet.chatAnswer.rateLimitSec"_s, u"wembrel.alert.pet.chatAnswer.petRoute"_s, u"wembrel.alert.pet.chatAnswer.enabled"_s}),
    V(u"wembrel.pet.chat.voice"_s, u"Pet voice"_s, {u"persona"_s, u"voice"_s, u"character"_s, u"tone"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(u"wembrel.pet.chat.handoff"_s, u"Suggest where to continue"_s, {u"handoff"_s, u"terminal"_s, u"claude app"_s, u"vs code"_s, u"xcode"_s, u"project"_s, u"chips"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(std::nullopt, u"Chat history"_s, {u"clear"_s, u"history"_s, u"chats"_s, u"privacy"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(std::nullopt, u"Forget everything…"_s, {u"memory"_s, u"reset"_s, u"streaks"_s, u"privacy"_s}, SettingsPage::pet, u"Assistant"_s, {}),
    V(u"wembrel.pet.voice.readAloud"_s, u"Read answers aloud"_s, {u"speak"_s, u"tts"_s, u"voice"_s, u"read"_s, u"aloud"_s, u"speech"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.pet.voice.speaking"_s, u"Speaking voice"_s, {u"voice"_s, u"system voice"_s, u"siri"_s, u"spoken content"_s, u"pet voices"_s, u"babble"_s, u"clear voice"_s, u"zoe"_s, u"damayanti"_s, u"premium"_s, u"enhanced"_s, u"download voices"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.pet.voice.babbleReactions"_s, u"Babble reactions"_s, {u"babble"_s, u"reaction"_s, u"chime"_s, u"sound"_s, u"greeting"_s, u"feed"_s, u"cute"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.pet.voice.speed"_s, u"Voice speed"_s, {u"rate"_s, u"speed"_s, u"faster"_s, u"slower"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.pet.voice.talk"_s, u"Talk to your pet"_s, {u"mic"_s, u"microphone"_s, u"dictation"_s, u"speech recognition"_s, u"stt"_s, u"talk"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.pet.voice.language"_s, u"Language"_s, {u"indonesian"_s, u"english"_s, u"bahasa"_s, u"locale"_s, u"dictation"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.pet.voice.holdOption"_s, u"Hold "_s + PlatformWords::keys(u"⌥"_s) + u" to talk"_s, {u"option"_s, u"push to talk"_s, u"hold"_s, u"shortcut"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.pet.voice.sendOnRelease"_s, u"Send when you let go"_s, {u"release"_s, u"send"_s, u"hold"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(std::nullopt, u"Get better voices"_s, {u"enhanced"_s, u"premium"_s, u"download"_s, u"spoken content"_s}, SettingsPage::pet, u"Voice"_s, {}),
    V(u"wembrel.ai.agents"_s, u"Agents"_s, {u"claude"_s, u"codex"_s, u"cursor"_s}, SettingsPage::ai, u"Agents"_s, {}),
    V(u"wembrel.ai.limits.claude"_s, u"Claude Code limits"_s, {u"5-hour"_s, u"weekly"_s, u"statusline"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(u"wembrel.aiLimits.claudeOAuth"_s, u"Limits from your Anthropic account"_s, {u"oauth"_s, u"account"_s, u"keychain"_s, u"unofficial"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(u"wembrel.ai.limits.codex"_s, u"Codex limits"_s, {u"rate limits"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(u"wembrel.ai.limitThresholds"_s, u"Alert at"_s, {u"threshold"_s, u"75"_s, u"90"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(u"wembrel.ai.limitResetAlert"_s, u"Tell me when a window resets"_s, {u"reset"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(u"wembrel.ai.limitEarAt"_s, u"Show in the ears from"_s, {u"ear"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(u"wembrel.ai.limitStaleMinutes"_s, u"Numbers count as stale after"_s, {u"stale"_s, u"old"_s, u"as of"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(std::nullopt, u"Statusline snippet"_s, {u"statusline"_s, u"settings.json"_s, u"wrapper"_s}, SettingsPage::ai, u"Usage limits"_s, {}),
    V(u"wembrel.ai.claudeHookInbox"_s, u"Show a card when Claude Code needs you"_s, {u"notification"_s, u"hook"_s, u"waiting"_s}, SettingsPage::ai, u"Claude Code hooks"_s, {}),
    V(u"wembrel.ai.stuckMinutes"_s, u"“May be waiting for you” after"_s, {u"stuck"_s, u"idle"_s}, SettingsPage::ai, u"Claude Code hooks"_s, {}),
    V(u"wembrel.ai.answerFromNotch"_s, u"Approve and answer from Quendle"_s, {u"approve"_s, u"allow"_s, u"deny"_s, u"permission"_s, u"question"_s, u"plan"_s, u"pet"_s}, SettingsPage::ai, u"Answer from the notch"_s, {}),
    V(u"wembrel.ai.priceOverrides"_s, u"Prices"_s, {u"cost"_s, u"usd"_s, u"per million"_s}, SettingsPage::ai, u"Prices"_s, {}),
    V(std::nullopt, u"AI setup check"_s, {u"setup"_s, u"check"_s, u"doctor"_s, u"verify"_s, u"hooks"_s, u"statusline"_s, u"fix"_s}, SettingsPage::ai, u"Agents"_s, {}),
    V(u"wembrel.ai.cleanupReminder"_s, u"Remind me when AI leftovers pass 20 GB"_s, {u"cleanup"_s, u"clean up"_s, u"disk"_s, u"space"_s, u"worktree"_s, u"node_modules"_s, u"build"_s, u"cache"_s, u"leftovers"_s}, SettingsPage::ai, u"Clean up"_s, {}),
    V(std::nullopt, u"Agent skill"_s, {u"skill"_s, u"status"_s, u"read-only"_s}, SettingsPage::ai, u"Agent skill"_s, {}),
    V(u"wembrel.hotkey.cleaning"_s, u"Cleaning mode"_s, {u"cleaning"_s, u"wipe"_s, u"clean keyboard"_s}, SettingsPage::shortcuts, u"Global shortcuts"_s, {}),
    V(std::nullopt, u"Permissions"_s, {u"accessibility"_s, u"calendar"_s, u"screen recording"_s, u"full disk access"_s, u"microphone"_s, u"system audio recording"_s, u"automation"_s, u"location"_s, u"camera"_s}, SettingsPage::privacy, u"Needed for the basics"_s, {}),
    V(std::nullopt, u"Show data folder in "_s + PlatformWords::files, {u"application support"_s, u"files"_s}, SettingsPage::privacy, u"Storage"_s, {}),
    I(u"notch.dockOrder"_s, true),
    I(u"notch.dockHidden"_s, true),
    I(u"notch.dockOverflow"_s, true),
    I(u"home.widgets"_s, true),
    I(u"home.widgetSizes"_s, true),
    I(u"weather.place"_s, true),
    I(u"weather.useLocation"_s, true),
    I(u"weather.fahrenheit"_s, true),
    I(u"worldClock.zones"_s, true),
    I(u"toolbox.recent"_s, false),
    I(u"keepAwake.rules"_s, true),
    I(u"audio.rules"_s, true),
    I(u"keepAwake.lidChoice"_s, true),
    I(u"alerts.cardSize"_s, true),
    I(u"home.shortcutTiles"_s, true),
    I(u"pet.chat.appleOffered"_s, false),
    I(u"pet.memory"_s, false),
    I(u"pet.smart"_s, false),
    I(u"pet.chat.probes"_s, false),
    I(u"pet.chat.onTop"_s, true),
    I(u"events.quietUntil"_s, false),
    I(u"audio.micMuteLedger"_s, false),
    I(u"onboarding.completedVersion"_s, false),
    I(u"onboarding.progress"_s, false),
    I(u"devServers.favoritePorts"_s, false),
    I(u"keepAwake.autoEnabled"_s, false),
    I(u"git.trusted"_s, false),
    I(u"projects.pinned"_s, false),
    I(u"projects.hidden"_s, false),
    I(u"timers.recentMinutes"_s, false),
    I(u"ai.history.hidden"_s, false),
    I(u"ai.restart.boot"_s, false),
    I(u"ai.restart.sessions"_s, false),
    I(u"ai.cleanup.scannedAt"_s, false),
    I(u"ai.cleanup.remindedAt"_s, false),
    I(u"projects.editor"_s, true),
    I(u"projects.terminal"_s, true),
    I(u"projects.sources"_s, true),
    };
}

QList<SettingEntry> buildAll()
{
    // Then the rows the areas add: shortcuts, modules, ear routes.
    QList<SettingEntry> out = fixedTable();
    out.append(SettingRegistry::shared().rows());
    return out;
}

const QHash<QString, SettingEntry> &byKey()
{
    static const QHash<QString, SettingEntry> table = [] {
        QHash<QString, SettingEntry> out;
        for (const SettingEntry &e : SettingsIndex::all()) {
            if (e.key && !out.contains(*e.key))
                out.insert(*e.key, e);
        }
        return out;
    }();
    return table;
}

bool isMark(QChar c)
{
    const auto cat = c.category();
    return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing;
}

// A prefix test that never splits a character: the folded text must not go on
// with a combining mark or the second half of a surrogate pair.
bool startsWithWhole(const QString &text, const QString &prefix)
{
    if (!text.startsWith(prefix))
        return false;
    if (text.size() == prefix.size())
        return true;
    const QChar next = text.at(prefix.size());
    return !next.isLowSurrogate() && !isMark(next);
}

int score(const SettingEntry &e, const QString &q)
{
    const QString title = SettingsIndex::fold(e.title);
    if (startsWithWhole(title, q))
        return 4;
    const QStringList words = title.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (startsWithWhole(word, q))
            return 3;
    }
    if (title.contains(q))
        return 2;
    for (const QString &keyword : e.keywords) {
        if (SettingsIndex::fold(keyword).contains(q))
            return 1;
    }
    if (SettingsIndex::fold(e.section).contains(q))
        return 1;
    return 0;
}

} // namespace

namespace SettingsIndex {

QString liveActivitySection() { return u"Live activity in the ears"_s; }

const QList<SettingEntry> &all()
{
    static const QList<SettingEntry> entries = buildAll();
    return entries;
}

std::optional<SettingEntry> entry(const QString &key)
{
    const auto hit = byKey().constFind(key);
    if (hit == byKey().constEnd())
        return std::nullopt;
    return *hit;
}

QString fold(const QString &text)
{
    // Fixed, locale-free folding: strip diacritics after canonical
    // decomposition, then fold case.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            stripped.append(c);
    }
    return stripped.toCaseFolded().normalized(QString::NormalizationForm_C);
}

QList<SettingEntry> search(const QString &query)
{
    const QString q = fold(query.trimmed());
    if (q.isEmpty())
        return {};

    struct Hit {
        int score;
        QList<uint> title;
        const SettingEntry *entry;
    };
    QList<Hit> hits;
    for (const SettingEntry &e : all()) {
        if (e.internal)
            continue;
        if (const int s = score(e, q); s > 0)
            hits.append({s, e.title.normalized(QString::NormalizationForm_C).toUcs4(), &e});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return std::lexicographical_compare(a.title.begin(), a.title.end(), b.title.begin(), b.title.end());
    });
    QList<SettingEntry> out;
    out.reserve(hits.size());
    for (const Hit &h : hits)
        out.append(*h.entry);
    return out;
}

bool isModuleSwitchKey(const QString &key)
{
    return key.startsWith(u"wembrel.module."_s) && key.endsWith(u".enabled"_s);
}

bool isModuleSwitch(const SettingEntry &e) { return e.key && isModuleSwitchKey(*e.key); }

QList<SettingEntry> visibleEntries(SettingsPage page)
{
    QList<SettingEntry> out;
    for (const SettingEntry &e : all()) {
        if (!e.internal && e.page == page)
            out.append(e);
    }
    return out;
}

QStringList keys(SettingsPage page, const QString &section)
{
    QStringList out;
    for (const SettingEntry &e : all()) {
        if (e.internal || e.page != page || e.section != section)
            continue;
        if (e.key)
            out.append(*e.key);
        out.append(e.alsoKeys);
    }
    return out;
}

QStringList keys(SettingsPage page)
{
    QStringList out;
    for (const SettingEntry &e : all()) {
        if (e.internal || e.page != page)
            continue;
        if (e.key)
            out.append(*e.key);
        out.append(e.alsoKeys);
    }
    out.removeIf([](const QString &key) { return isModuleSwitchKey(key); });
    return out;
}

QStringList sections(SettingsPage page)
{
    QStringList out;
    for (const SettingEntry &e : all()) {
        if (!e.internal && e.page == page && !out.contains(e.section))
            out.append(e.section);
    }
    return out;
}

bool showsBelowFold(bool revealAll, const std::optional<QString> &revealedPage, const QString &page, bool jumping)
{
    if (revealAll || jumping)
        return true;
    return revealedPage && *revealedPage == page;
}

} // namespace SettingsIndex

} // namespace quendle
