#include "WembrelCore/settings/SettingsFold.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/settings/SettingsIndex.h"

#include <QHash>
#include <QMap>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

const QHash<SettingsPage, QSet<QString>> &foldedRows()
{
    static const QHash<SettingsPage, QSet<QString>> table = {
        {SettingsPage::general, {u"Always show in Dock"_s, u"Animation speed"_s, u"Reduce effects"_s}},
        {SettingsPage::notchEars, {u"Open what the ears show"_s, u"Choose events"_s, u"Hover delay"_s, u"Collapse delay"_s, u"Open when dragging files onto the notch"_s, u"Swipe with two fingers to switch surfaces"_s, u"Haptic feedback"_s, u"Fit to the menu bar"_s, u"Fitting needs Accessibility to see the menu bar"_s, u"Show two live activities at once"_s, u"Show resting ears when nothing is live"_s, u"Left ear"_s, u"Right ear"_s, u"Keep music in front"_s, u"Show other live activity"_s, u"Lyrics in the ears"_s}},
        {SettingsPage::notifications, {u"Volume"_s, u"Card size"_s, u"Notification grouping"_s, u"Alert duration"_s, u"Group repeats within"_s, PlatformWords::keys(u"⌘↩"_s) + u" and Esc on cards"_s, u"Quiet mode silences events"_s, u"Shortcut"_s, u"Follow a Focus"_s, u"Send to my phone"_s, u"Idle for"_s, u"Remove sent reminders after"_s, u"Telegram bot"_s}},
        {SettingsPage::pet, {u"What the pet brings"_s, u"Card style"_s, u"Sleep on battery under"_s}},
        {SettingsPage::music, {u"Cinematic light"_s, u"Pin keeps the notch open"_s, u"Show the dock in Media"_s, u"Real-time visualizer"_s, u"Show headphone battery"_s, u"Audio rules…"_s}},
        {SettingsPage::clipboard, {u"Smart clipboard"_s, u"Keep items"_s, u"Hide what you copied"_s, u"Remove tracking from links"_s, u"Show link previews"_s, u"Always paste as plain text"_s, u"After"_s, u"When the "_s + PlatformWords::computer + u" locks"_s, u"When the "_s + PlatformWords::computer + u" sleeps"_s, u"Copy as"_s, u"Show cut files in the notch"_s, u"Rename with F2"_s, u"Paste images as files"_s}},
        {SettingsPage::keepAwake, {u"Grace period"_s, u"Commands to keep awake for"_s, u"Longest run"_s, u"Stop at battery"_s, u"Away for at most"_s, u"Sleep when work is done"_s, u"After you unlock"_s, u"Silence this "_s + PlatformWords::computer + u" while away"_s, u"Charger and lid alerts"_s, u"Also warn about these apps"_s, u"Forward to my phone while away"_s}},
        {SettingsPage::focus, {u"Every"_s, u"Between"_s}},
        {SettingsPage::developer, {u"Scan every"_s, u"Watched ports"_s, u"Ignored ports"_s, u"Alert for every new port"_s, u"Commands longer than"_s, u"Only when the terminal isn't in front"_s}},
        {SettingsPage::ai, {u"Limits from your Anthropic account"_s, u"Alert at"_s, u"Tell me when a window resets"_s, u"Show in the ears from"_s, u"Numbers count as stale after"_s, u"Statusline snippet"_s, u"“May be waiting for you” after"_s, u"Prices"_s, u"AI setup check"_s, u"Agent skill"_s}},
        {SettingsPage::system, {u"How"_s, u"Apps"_s, u"Apps left out or protected"_s, u"Lasts"_s, u"Also lock the trackpad"_s, u"CPU busy above"_s, u"CPU busy for"_s, u"Disk almost full below"_s}},
        {SettingsPage::integrations, {u"Allow scripts and Shortcuts"_s, u"Not possible yet"_s}},
    };
    return table;
}

const QHash<SettingsPage, QSet<QString>> &foldedSections()
{
    static const QHash<SettingsPage, QSet<QString>> table = {
        {SettingsPage::notchEars, {u"Live activity in the ears"_s}},
        {SettingsPage::notifications, {u"Hover cards"_s}},
        {SettingsPage::pet, {u"Assistant"_s, u"Notebook"_s, u"Voice"_s}},
    };
    return table;
}

// Folded by the tables alone, before the module-switch exception.
bool listedAsFolded(const SettingEntry &e)
{
    return SettingsFold::rowKeys(e.page).contains(e.title) || SettingsFold::tableSections(e.page).contains(e.section);
}

} // namespace

namespace SettingsFold {

QSet<QString> rowKeys(SettingsPage page) { return foldedRows().value(page); }

QSet<QString> tableSections(SettingsPage page) { return foldedSections().value(page); }

bool isAdvanced(const SettingEntry &entry)
{
    if (entry.internal || SettingsIndex::isModuleSwitch(entry))
        return false;
    return listedAsFolded(entry);
}

int count(SettingsPage page)
{
    int n = 0;
    for (const SettingEntry &e : SettingsIndex::visibleEntries(page)) {
        if (isAdvanced(e))
            ++n;
    }
    return n;
}

QSet<QString> sections(SettingsPage page)
{
    QSet<QString> out = tableSections(page);
    QMap<QString, bool> allFolded;
    for (const SettingEntry &e : SettingsIndex::visibleEntries(page)) {
        const bool folded = !SettingsIndex::isModuleSwitch(e) && listedAsFolded(e);
        auto it = allFolded.find(e.section);
        if (it == allFolded.end())
            allFolded.insert(e.section, folded);
        else
            *it = *it && folded;
    }
    for (auto it = allFolded.constBegin(); it != allFolded.constEnd(); ++it) {
        if (it.value())
            out.insert(it.key());
    }
    return out;
}

QSet<QString> mixed(SettingsPage page)
{
    QSet<QString> out;
    for (const SettingEntry &e : SettingsIndex::visibleEntries(page)) {
        if (isAdvanced(e))
            out.insert(e.section);
    }
    return out - sections(page);
}

} // namespace SettingsFold

} // namespace quendle
