#include "WembrelCore/settings/SettingsPage.h"

#include "WembrelCore/foundation/PlatformWords.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

struct PageInfo {
    QString title;
    QString symbol;
    QString tileHex;
    QString summary;
};

const PageInfo &info(SettingsPage page)
{
    static const QHash<SettingsPage, PageInfo> table = {
        {SettingsPage::general,
         {u"General"_s, u"gearshape.fill"_s, u"#8E8E93"_s,
          u"Startup, displays, appearance and who Quendle is set up for; transfer or reset."_s}},
        {SettingsPage::notchEars,
         {u"Notch & ears"_s, u"rectangle.topthird.inset.filled"_s, u"#5E5CE6"_s,
          u"How the notch opens, the ears beside the camera and what shows in them, the dock."_s}},
        {SettingsPage::notifications,
         {u"Notifications"_s, u"bell.badge.fill"_s, u"#FF375F"_s,
          u"How alerts reach you \u2014 per event, Quiet mode, hover cards, phone."_s}},
        {SettingsPage::pet,
         {u"Notch pet"_s, u"pawprint.fill"_s, u"#AC8E68"_s,
          u"A little companion around the notch: it naps, walks now and then, and brings you news."_s}},
        {SettingsPage::features,
         {u"Features"_s, u"square.grid.2x2.fill"_s, u"#0A84FF"_s,
          u"Everything Quendle can do, one page each. Turn on only what you need."_s}},
        {SettingsPage::home,
         {u"Home & widgets"_s, u"house.fill"_s, u"#0A84FF"_s,
          u"Home and its widgets \u2014 weather and world clock among them."_s}},
        {SettingsPage::music,
         {u"Music"_s, u"music.note"_s, u"#FF2D55"_s, u"Now playing, lyrics, the volume HUD and your headphones."_s}},
        {SettingsPage::calendar,
         {u"Calendar"_s, u"calendar"_s, u"#FF3B30"_s, u"Meetings, reminders and which calendars Quendle reads."_s}},
        {SettingsPage::clipboard,
         {u"Clipboard & files"_s, u"doc.on.clipboard.fill"_s, u"#FF9F0A"_s,
          u"Clipboard history, Smart clipboard, the shelf, notes and "_s + PlatformWords::files + u"."_s}},
        {SettingsPage::keepAwake,
         {u"Keep awake"_s, u"cup.and.saucer.fill"_s, u"#BF5AF2"_s,
          u"Keep your "_s + PlatformWords::computer + u" awake for agents and builds \u2014 even with the lid closed \u2014 and Step away."_s}},
        {SettingsPage::focus,
         {u"Focus & breaks"_s, u"timer"_s, u"#FF9500"_s, u"The focus timer and a reminder to drink water."_s}},
        {SettingsPage::developer,
         {u"Developer"_s, u"chevron.left.forwardslash.chevron.right"_s, u"#30D158"_s,
          u"Dev servers and ports, Docker, Git and your projects."_s}},
        {SettingsPage::ai,
         {u"AI agents"_s, u"sparkles"_s, u"#D97757"_s,
          u"Claude Code and Codex: usage, limits, hooks, approvals and prices."_s}},
        {SettingsPage::system,
         {u"System"_s, u"cpu.fill"_s, u"#636366"_s,
          u"Vitals, network and maintenance; Quit protection and Cleaning mode."_s}},
        {SettingsPage::integrations,
         {u"Integrations"_s, u"puzzlepiece.extension.fill"_s, u"#64D2FF"_s,
          u"What Quendle found on this "_s + PlatformWords::computer + u", and how it connects \u2014 nothing of yours is taken over."_s}},
        {SettingsPage::shortcuts, {u"Keyboard shortcuts"_s, u"command"_s, u"#5E5CE6"_s, u"Global shortcuts."_s}},
        {SettingsPage::privacy,
         {u"Privacy"_s, u"hand.raised.fill"_s, u"#0A84FF"_s, u"Permissions and what Quendle stores on this "_s + PlatformWords::computer + u"."_s}},
        {SettingsPage::about, {u"About"_s, u"info.circle.fill"_s, u"#8E8E93"_s, u"Version and links."_s}},
    };
    return *table.constFind(page);
}

} // namespace

namespace SettingsPages {

QString rawValue(SettingsPage page) { return enumName(page); }

std::optional<SettingsPage> fromRawValue(const QString &raw) { return enumFromName<SettingsPage>(raw); }

std::optional<SettingsPage> stored(const QString &text)
{
    const QString lower = text.toLower();
    for (SettingsPage page : allCases()) {
        if (rawValue(page).toLower() == lower)
            return page;
    }
    static const QHash<QString, SettingsPage> olderNames = {
        {u"dev"_s, SettingsPage::developer},
        {u"stash"_s, SettingsPage::clipboard},
        // The surface is shown as Vozaz, so links may use that name too.
        {u"vozaz"_s, SettingsPage::clipboard},
        {u"events"_s, SettingsPage::notifications},
        {u"aiproviders"_s, SettingsPage::ai},
    };
    const auto hit = olderNames.constFind(lower);
    if (hit != olderNames.constEnd())
        return *hit;
    return std::nullopt;
}

QString title(SettingsPage page) { return info(page).title; }
QString symbol(SettingsPage page) { return info(page).symbol; }
QString tileHex(SettingsPage page) { return info(page).tileHex; }
QString summary(SettingsPage page) { return info(page).summary; }

std::optional<QString> tileHexEnd(SettingsPage page)
{
    if (page == SettingsPage::notchEars)
        return u"#40C8E0"_s;
    return std::nullopt;
}

bool isFeature(SettingsPage page) { return featurePages().contains(page); }

const QList<SettingsPage> &allCases()
{
    static const QList<SettingsPage> cases = [] {
        QList<SettingsPage> out;
        for (SettingsPage page : enumCases<SettingsPage>())
            out.append(page);
        return out;
    }();
    return cases;
}

const QList<SettingsPage> &featurePages()
{
    static const QList<SettingsPage> pages = {
        SettingsPage::home,     SettingsPage::music, SettingsPage::calendar,
        SettingsPage::clipboard, SettingsPage::keepAwake, SettingsPage::focus,
        SettingsPage::developer, SettingsPage::ai,   SettingsPage::system,
    };
    return pages;
}

const QList<QList<SettingsPage>> &sidebarGroups()
{
    static const QList<QList<SettingsPage>> groups = {
        {SettingsPage::general, SettingsPage::notchEars, SettingsPage::notifications, SettingsPage::pet,
         SettingsPage::features},
        {SettingsPage::integrations, SettingsPage::shortcuts, SettingsPage::privacy},
        {SettingsPage::about},
    };
    return groups;
}

QList<SettingsPage> features(const QList<Persona> &personas)
{
    if (personas.isEmpty())
        return featurePages();

    static const QHash<Persona, QList<SettingsPage>> ownPages = {
        {Persona::everyday, {SettingsPage::home, SettingsPage::music}},
        {Persona::developer, {SettingsPage::developer}},
        {Persona::aiEngineer, {SettingsPage::ai}},
        {Persona::freelancer, {SettingsPage::calendar, SettingsPage::focus}},
        {Persona::writer, {SettingsPage::focus}},
        {Persona::videoEditor, {SettingsPage::clipboard, SettingsPage::keepAwake}},
    };

    QSet<QString> moduleIds;
    QList<Persona> distinct;
    for (Persona persona : personas) {
        if (!distinct.contains(persona)) {
            distinct.append(persona);
            moduleIds.unite(modules(persona));
        }
    }
    QSet<SettingsPage> modulePages;
    for (const QString &id : moduleIds)
        modulePages.insert(SettingsIA::page(id));

    QList<SettingsPage> ordered;
    for (Persona persona : personas)
        ordered.append(ownPages.value(persona));
    for (SettingsPage page : featurePages()) {
        if (modulePages.contains(page))
            ordered.append(page);
    }
    ordered.append(featurePages());

    QList<SettingsPage> out;
    for (SettingsPage page : ordered) {
        if (!out.contains(page))
            out.append(page);
    }
    return out;
}

} // namespace SettingsPages

namespace SettingsIA {

const QHash<SettingsPage, QStringList> &tools()
{
    static const QHash<SettingsPage, QStringList> table = {
        {SettingsPage::home, {u"home"_s, u"weather"_s, u"worldClock"_s}},
        {SettingsPage::music, {u"media"_s, u"audio"_s}},
        {SettingsPage::calendar, {u"calendar"_s, u"camera"_s}},
        {SettingsPage::clipboard, {u"clipboard"_s, u"toolbox"_s, u"shelf"_s, u"notes"_s, u"capture"_s}},
        {SettingsPage::keepAwake, {u"keepAwake"_s}},
        {SettingsPage::focus, {u"timers"_s}},
        {SettingsPage::developer, {u"devServers"_s, u"docker"_s, u"git"_s, u"projects"_s}},
        {SettingsPage::ai, {u"ai"_s}},
        {SettingsPage::notifications, {u"messages"_s}},
        {SettingsPage::system, {u"vitals"_s, u"network"_s, u"disk"_s, u"brew"_s}},
    };
    return table;
}

SettingsPage page(const QString &moduleId)
{
    // No id sits on two pages, so the first hit in any order is the answer.
    for (auto it = tools().constBegin(); it != tools().constEnd(); ++it) {
        if (it.value().contains(moduleId))
            return it.key();
    }
    return SettingsPage::system;
}

} // namespace SettingsIA

} // namespace quendle
