#include "WembrelCore/events/InboxAction.h"
#include "WembrelCore/events/InboxPlan.h"
#include "WembrelCore/events/NotificationGrouping.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

using IR = AlertRecord;

// Noon in Berlin; days follow that zone.
const QTimeZone kInboxZone(QByteArrayLiteral("Europe/Berlin"));
const QDateTime kInboxNow = QDateTime(QDate(2026, 3, 4), QTime(12, 0), kInboxZone);
const QDateTime kInboxStartOfToday = QDateTime(QDate(2026, 3, 4), QTime(0, 0), kInboxZone);

IR inboxRec(const QString &kind, const QString &moduleID, const QDateTime &date, const QString &title = u"t"_s,
      std::optional<IR::Action> action = std::nullopt, const QString &text = u"x"_s)
{
    return IR::make(kind, moduleID, title, text, date, std::move(action));
}

const InboxRecordTest kInboxNever = [](const IR &) { return false; };

QStringList inboxGroupIDs(const QList<NotificationGroupings::Group> &groups)
{
    QStringList out;
    for (const auto &g : groups)
        out.append(g.id);
    return out;
}

} // namespace

TEST(NotificationGrouping, StacksBySourceKindOrNothing)
{
    EXPECT_TRUE(NotificationGroupings::groups(NotificationGrouping::automatic, {}, u"s"_s, kInboxNever).isEmpty());
    EXPECT_EQ(NotificationGroupings::title(NotificationGrouping::byApp), u"By App"_s);

    const IR a = inboxRec(u"docker.crashed"_s, u"docker"_s, kInboxNow);
    const IR b = inboxRec(u"docker.crashed"_s, u"docker"_s, kInboxNow.addSecs(-60));
    const IR c = inboxRec(u"docker.healthy"_s, u"docker"_s, kInboxNow.addSecs(-120));
    const QList<IR> three{a, b, c};

    const auto automatic = NotificationGroupings::groups(NotificationGrouping::automatic, three, u"earlierToday"_s, kInboxNever);
    EXPECT_EQ(inboxGroupIDs(automatic), (QStringList{u"earlierToday|automatic:brand:docker/docker.crashed"_s,
                                           u"earlierToday|automatic:brand:docker/docker.healthy"_s}));
    EXPECT_EQ(automatic[0].records, (QList<IR>{a, b}));
    EXPECT_EQ(automatic[0].title, u"Docker"_s);

    const auto byApp = NotificationGroupings::groups(NotificationGrouping::byApp, three, u"yesterday"_s, kInboxNever);
    ASSERT_EQ(byApp.size(), 1);
    EXPECT_EQ(byApp[0].id, u"yesterday|byApp:brand:docker"_s);
    EXPECT_EQ(byApp[0].records, three);

    const auto off = NotificationGroupings::groups(NotificationGrouping::off, three, u"older"_s, kInboxNever);
    EXPECT_EQ(inboxGroupIDs(off), (QStringList{u"older|off:"_s + a.idText(), u"older|off:"_s + b.idText(), u"older|off:"_s + c.idText()}));

    // Time-sensitive records stand alone and first, even the oldest.
    const auto split = NotificationGroupings::groups(NotificationGrouping::byApp, three, u"s"_s,
                                                     [&](const IR &r) { return r.id == c.id; });
    ASSERT_EQ(split.size(), 2);
    EXPECT_EQ(split[0], (NotificationGroupings::Group{u"s|ts:"_s + c.idText(), u"Docker"_s, {c}, true}));
    EXPECT_EQ(split[1].records, (QList<IR>{a, b}));
}

TEST(NotificationGrouping, SourceLabelsAndToolKeys)
{
    struct Case {
        const char *name;
        IR record;
        QString label;
        QString byAppKey;
    };
    const QList<Case> cases{
        {"claude agent", inboxRec(u"ai.finished"_s, u"ai"_s, kInboxNow, u"Claude Code finished"_s), u"Claude Code"_s, u"brand:claude"_s},
        {"codex agent", inboxRec(u"ai.finished"_s, u"ai"_s, kInboxNow, u"Codex finished"_s), u"Codex"_s, u"brand:codex"_s},
        {"claude brand off ai", inboxRec(u"calendar.meeting"_s, u"x"_s, kInboxNow, u"t"_s, IR::Join{QUrl(u"https://zoom.us/j/1"_s)}),
         u"Zoom"_s, u"brand:zoom"_s},
        {"catalogue module", inboxRec(u"disk.low"_s, u"disk"_s, kInboxNow), u"Maintenance"_s, u"tool:disk"_s},
        {"unknown module", inboxRec(u"x.y"_s, u"mystery"_s, kInboxNow), u"mystery"_s, u"tool:mystery"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NotificationGroupings::sourceLabel(c.record), c.label) << c.name;
        EXPECT_EQ(NotificationGroupings::key(NotificationGrouping::byApp, c.record), c.byAppKey) << c.name;
    }
    // The first record of a key names the group.
    const IR named = inboxRec(u"ai.finished"_s, u"ai"_s, kInboxNow, u"Claude finished"_s);
    const IR later = inboxRec(u"ai.finished"_s, u"ai"_s, kInboxNow, u"claude code done"_s);
    const auto groups = NotificationGroupings::groups(NotificationGrouping::byApp, {named, later}, u"s"_s, kInboxNever);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].title, u"Claude Code"_s);
}

TEST(InboxAction, PrimaryActionTable)
{
    const auto at = [](const QString &kind, std::optional<IR::Action> action, const QDateTime &date = kInboxNow,
                       const QString &title = u"t"_s) { return inboxRec(kind, u"calendar"_s, date, title, std::move(action)); };
    struct Case {
        const char *name;
        IR record;
        bool canComplete;
        InboxAction expected;
        QString title;
    };
    const IR::Action reminder = IR::CompleteReminder{u"rem-1"_s};
    const QList<Case> cases{
        {"reminder 23h59", at(u"calendar.reminder"_s, reminder, kInboxNow.addSecs(-(86400 - 60))), true,
         InboxAction::complete(u"rem-1"_s), u"Complete"_s},
        {"reminder 24h", at(u"calendar.reminder"_s, reminder, kInboxNow.addSecs(-86400)), true,
         InboxAction::open(u"calendar"_s), u"Open"_s},
        {"reminder in future", at(u"calendar.reminder"_s, reminder, kInboxNow.addSecs(600)), true,
         InboxAction::complete(u"rem-1"_s), u"Complete"_s},
        {"reminder cannot complete", at(u"calendar.reminder"_s, reminder), false, InboxAction::open(u"calendar"_s), u"Open"_s},
        {"snooze", at(u"calendar.reminder"_s, IR::SnoozeReminder{u"r"_s}), true, InboxAction::open(u"calendar"_s), u"Open"_s},
        {"join meeting", at(u"calendar.meeting"_s, IR::Join{QUrl(u"https://zoom.us/j/1"_s)}), true,
         InboxAction::join(QUrl(u"https://zoom.us/j/1"_s)), u"Join"_s},
        {"join bad link", at(u"calendar.meeting"_s, IR::Join{QUrl(u"https://example.com/j/1"_s)}), true,
         InboxAction::open(u"calendar"_s), u"Open"_s},
        {"open known module", at(u"x.y"_s, IR::Open{u"docker"_s}), true, InboxAction::open(u"docker"_s), u"Open"_s},
        {"open unknown module", at(u"x.y"_s, IR::Open{u"nope"_s}), true, InboxAction::open(u"calendar"_s), u"Open"_s},
        {"logs", at(u"x.y"_s, IR::ContainerLogs{u"web"_s}), true, InboxAction::viewLogs(u"web"_s), u"View logs"_s},
        {"timer", at(u"x.y"_s, IR::RestartTimer{25}), true, InboxAction::restart(25), u"Restart"_s},
        {"reveal", at(u"x.y"_s, IR::Reveal{{u"/b"_s, u"/a"_s}}), true, InboxAction::showInFinder({u"/b"_s, u"/a"_s}),
         u"Show in Files"_s},
        {"clean up", at(u"x.y"_s, IR::CleanUpApp{u"com.x"_s}), true, InboxAction::cleanUp(u"com.x"_s), u"Clean up\u2026"_s},
        {"local page", at(u"x.y"_s, IR::OpenURL{QUrl(u"HTTP://LOCALHOST:3000"_s)}), true,
         InboxAction::openInBrowser(QUrl(u"HTTP://LOCALHOST:3000"_s)), u"Open in browser"_s},
        {"remote page", at(u"x.y"_s, IR::OpenURL{QUrl(u"http://example.com"_s)}), true, InboxAction::open(u"calendar"_s),
         u"Open"_s},
        {"no action", at(u"x.y"_s, std::nullopt), true, InboxAction::open(u"calendar"_s), u"Open"_s},
        {"stuck beats action", at(u"ai.stuck"_s, IR::RestartTimer{5}), true, InboxAction::openTerminal(), u"Open Terminal"_s},
        {"finished", at(u"ai.finished"_s, std::nullopt), true, InboxAction::details(), u"Details"_s},
        {"away waiting", at(u"keepAwake.awaySummary"_s, std::nullopt, kInboxNow, u"Claude is waiting for your input."_s), true,
         InboxAction::openTerminal(), u"Open Terminal"_s},
        {"away other", at(u"keepAwake.awaySummary"_s, std::nullopt, kInboxNow, u"While you were away"_s), true,
         InboxAction::details(), u"Details"_s},
        {"needs finder", at(u"shelf.needsFinder"_s, IR::Open{u"docker"_s}), true, InboxAction::allowFinder(), u"Allow\u2026"_s},
    };
    for (const Case &c : cases) {
        const InboxAction action = InboxAction::primary(c.record, kInboxNow, c.canComplete);
        EXPECT_EQ(action, c.expected) << c.name;
        EXPECT_EQ(action.title(), c.title) << c.name;
    }
    EXPECT_NE(InboxAction::showInFinder({u"/a"_s, u"/b"_s}), InboxAction::showInFinder({u"/b"_s, u"/a"_s}));
    EXPECT_NE(InboxAction::open(u"docker"_s), InboxAction::open(u"git"_s));
}

TEST(InboxPlan, NeedsActionCategoriesAndCounts)
{
    struct Case {
        const char *name;
        IR record;
        bool timeSensitive;
        bool needs;
        InboxCategory category;
    };
    const QList<Case> cases{
        {"reminder today", inboxRec(u"calendar.reminder"_s, u"calendar"_s, kInboxNow), false, true, InboxCategory::system},
        {"reminder yesterday", inboxRec(u"calendar.reminder"_s, u"calendar"_s, kInboxNow.addDays(-1)), false, false, InboxCategory::system},
        {"away waiting", inboxRec(u"keepAwake.awaySummary"_s, u"keepAwake"_s, kInboxNow, u"Codex is waiting for your input."_s), false,
         true, InboxCategory::system},
        {"away other", inboxRec(u"keepAwake.awaySummary"_s, u"keepAwake"_s, kInboxNow, u"Back"_s), false, false, InboxCategory::system},
        {"away other sensitive", inboxRec(u"keepAwake.awaySummary"_s, u"keepAwake"_s, kInboxNow, u"Back"_s), true, true,
         InboxCategory::system},
        {"sensitive yesterday", inboxRec(u"x.y"_s, u"docker"_s, kInboxNow.addDays(-1)), true, false, InboxCategory::dev},
        {"ai stuck", inboxRec(u"ai.stuck"_s, u"ai"_s, kInboxNow), false, true, InboxCategory::agents},
        {"toolbox", inboxRec(u"toolbox.done"_s, u"toolbox"_s, kInboxNow), false, false, InboxCategory::dev},
        {"brew", inboxRec(u"brew.done"_s, u"brew"_s, kInboxNow), false, false, InboxCategory::dev},
        {"clipboard is tools", inboxRec(u"x.y"_s, u"clipboard"_s, kInboxNow), false, false, InboxCategory::system},
        {"unknown module", inboxRec(u"x.y"_s, u"mystery"_s, kInboxNow), false, false, InboxCategory::system},
    };
    QList<IR> all;
    for (const Case &c : cases) {
        const InboxRecordTest test = [&c](const IR &) { return c.timeSensitive; };
        EXPECT_EQ(InboxKinds::needsAction(c.record, kInboxNow, kInboxZone, test), c.needs) << c.name;
        EXPECT_EQ(InboxCategories::of(c.record.moduleID), c.category) << c.name;
        if (!c.timeSensitive)
            all.append(c.record);
    }
    EXPECT_EQ(InboxPlan::counts(all, kInboxNow, kInboxZone, kInboxNever), (InboxCounts{9, 3, 1, 2, 6}));
    EXPECT_EQ(InboxPlan::counts({}, kInboxNow, kInboxZone, kInboxNever), InboxCounts{});
}

TEST(InboxPlan, FiltersChipsAndCaptions)
{
    const InboxCounts none{};
    EXPECT_EQ(InboxFilters::visible(none), QList<InboxFilter>{InboxFilter::all});
    EXPECT_EQ(InboxCaption::text(InboxFilter::all, none), u"Nothing new"_s);
    EXPECT_EQ(InboxCaption::text(InboxFilter::needsAction, none), u"0 need action"_s);

    const InboxCounts agentsOnly{3, 0, 3, 0, 0};
    EXPECT_EQ(InboxFilters::visible(agentsOnly), (QList<InboxFilter>{InboxFilter::all, InboxFilter::agents}));
    EXPECT_EQ(InboxFilters::effective(InboxFilter::agents, none), InboxFilter::all);
    EXPECT_EQ(InboxFilters::effective(InboxFilter::agents, agentsOnly), InboxFilter::agents);

    const InboxCounts counts{12, 2, 3, 4, 5};
    struct Case {
        InboxFilter filter;
        QString chip;
        QString caption;
        QString clear;
    };
    const QList<Case> cases{
        {InboxFilter::all, u"All 12"_s, u"12 notifications \u00B7 2 need action"_s, u"Clear all"_s},
        {InboxFilter::needsAction, u"Needs action 2"_s, u"2 need action"_s, u"Clear needs action"_s},
        {InboxFilter::agents, u"Agents 3"_s, u"3 from agents"_s, u"Clear agents"_s},
        {InboxFilter::dev, u"Dev 4"_s, u"4 from dev tools"_s, u"Clear dev"_s},
        {InboxFilter::system, u"System 5"_s, u"5 from system"_s, u"Clear system"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InboxFilters::chipTitle(c.filter, counts), c.chip);
        EXPECT_EQ(InboxCaption::text(c.filter, counts), c.caption);
        EXPECT_EQ(InboxFilters::clearTitle(c.filter), c.clear);
    }
    EXPECT_EQ(InboxCaption::text(InboxFilter::all, InboxCounts{1, 1, 0, 0, 1}), u"1 notification \u00B7 1 needs action"_s);
    EXPECT_EQ(InboxCaption::text(InboxFilter::all, InboxCounts{1, 0, 0, 0, 1}), u"1 notification"_s);
    EXPECT_EQ(InboxCaption::stackLine(u"Build finished"_s, 2), u"Build finished \u00B7 and 2 more"_s);
    EXPECT_EQ(InboxCaption::stackLine(u""_s, 1), u"and 1 more"_s);
}

TEST(InboxPlan, SectionsByDayWithStacks)
{
    const IR reminder = inboxRec(u"calendar.reminder"_s, u"calendar"_s, kInboxNow.addSecs(-60));
    const IR dockerNew = inboxRec(u"docker.crashed"_s, u"docker"_s, kInboxStartOfToday.addSecs(60));
    const IR dockerOld = inboxRec(u"docker.crashed"_s, u"docker"_s, kInboxStartOfToday.addSecs(30));
    const IR lastNight = inboxRec(u"disk.low"_s, u"disk"_s, kInboxStartOfToday.addSecs(-60));
    const IR reminderYesterday = inboxRec(u"calendar.reminder"_s, u"calendar"_s, kInboxNow.addDays(-1));
    const IR twoDaysAgo = inboxRec(u"toolbox.done"_s, u"toolbox"_s, kInboxNow.addDays(-2));
    const IR tomorrow = inboxRec(u"ai.finished"_s, u"ai"_s, kInboxNow.addDays(1), u"Codex done"_s);
    const QList<IR> records{reminder, dockerNew, dockerOld, lastNight, reminderYesterday, twoDaysAgo, tomorrow};

    const auto sections = InboxPlan::sections(records, InboxFilter::all, NotificationGrouping::automatic, kInboxNow, kInboxZone, kInboxNever);
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[0].id(), u"needsAction"_s);
    EXPECT_EQ(sections[0].title(), u"NEEDS ACTION"_s);
    EXPECT_EQ(sections[0].entries, (QList<InboxEntry>{{u"needs|"_s + reminder.idText(), u"Calendar"_s, {reminder}, false}}));
    ASSERT_EQ(sections[1].entries.size(), 1);
    EXPECT_EQ(sections[1].entries[0].records, (QList<IR>{dockerNew, dockerOld}));
    EXPECT_EQ(sections[1].entries[0].top().id, dockerNew.id);
    EXPECT_EQ(sections[1].entries[0].id, u"earlierToday|automatic:brand:docker/docker.crashed"_s);
    EXPECT_EQ(sections[2].title(), u"YESTERDAY"_s);
    EXPECT_EQ(sections[2].entries.size(), 2) << "a reminder from yesterday no longer needs action";
    EXPECT_EQ(sections[3].entries.size(), 2) << "two days ago and tomorrow are older";

    // The day boundary follows the zone passed in: in Tokyo "last night" is already today.
    const QTimeZone tokyo(QByteArrayLiteral("Asia/Tokyo"));
    const auto inTokyo = InboxPlan::sections({lastNight}, InboxFilter::all, NotificationGrouping::off, kInboxNow, tokyo, kInboxNever);
    ASSERT_EQ(inTokyo.size(), 1);
    EXPECT_EQ(inTokyo[0].kind, InboxSection::Kind::earlierToday);

    const auto off = InboxPlan::sections(records, InboxFilter::all, NotificationGrouping::off, kInboxNow, kInboxZone, kInboxNever);
    EXPECT_EQ(off[1].entries.size(), 2);

    const auto needsOnly = InboxPlan::sections(records, InboxFilter::needsAction, NotificationGrouping::automatic, kInboxNow, kInboxZone, kInboxNever);
    ASSERT_EQ(needsOnly.size(), 1);
    EXPECT_EQ(needsOnly[0].kind, InboxSection::Kind::needsAction);

    // Dev: a toolbox record that needs action stands under NEEDS ACTION; "ai" is left out.
    const IR sensitiveToolbox = inboxRec(u"toolbox.alarm"_s, u"toolbox"_s, kInboxNow);
    const InboxRecordTest sensitive = [&](const IR &r) { return r.id == sensitiveToolbox.id; };
    const auto dev = InboxPlan::sections(records + QList<IR>{sensitiveToolbox}, InboxFilter::dev,
                                         NotificationGrouping::automatic, kInboxNow, kInboxZone, sensitive);
    ASSERT_EQ(dev.size(), 3);
    EXPECT_EQ(dev[0].entries, (QList<InboxEntry>{{u"needs|"_s + sensitiveToolbox.idText(), u"Dev Toolbox"_s, {sensitiveToolbox}, true}}));
    EXPECT_EQ(dev[1].kind, InboxSection::Kind::earlierToday);
    EXPECT_EQ(dev[2].entries[0].top().id, twoDaysAgo.id);

    EXPECT_EQ(InboxPlan::shown(records, InboxFilter::needsAction, kInboxNow, kInboxZone, kInboxNever), QList<IR>{reminder});
    EXPECT_EQ(InboxPlan::shown(records, InboxFilter::agents, kInboxNow, kInboxZone, kInboxNever), QList<IR>{tomorrow});
    EXPECT_EQ(InboxPlan::shown(records, InboxFilter::all, kInboxNow, kInboxZone, kInboxNever), records);
    EXPECT_TRUE(InboxPlan::sections({}, InboxFilter::all, NotificationGrouping::automatic, kInboxNow, kInboxZone, kInboxNever).isEmpty());
}

TEST(InboxPlan, FocusRowsWalkOpenStacks)
{
    const auto entry = [](const QString &id, int n) {
        InboxEntry e{id, u"app"_s, {}, false};
        for (int i = 0; i < n; ++i)
            e.records.append(inboxRec(u"x.y"_s, u"docker"_s, kInboxNow));
        return e;
    };
    const InboxEntry single = entry(u"a"_s, 1);
    const InboxEntry closed = entry(u"b"_s, 3);
    const InboxEntry open = entry(u"c"_s, 2);
    const QList<InboxSection> sections{{InboxSection::Kind::earlierToday, {single, closed}},
                                       {InboxSection::Kind::older, {open}}};
    const auto rows = InboxPlan::focusRows(sections, {u"c"_s, u"a"_s});
    const QHash<QString, int> expected{
        {InboxPlan::rowID(single.top()), 1},       {InboxPlan::rowID(closed.top()), 2},
        {InboxPlan::rowID(open.records[0]), 3},    {InboxPlan::rowID(open.records[1]), 4},
        {u"inbox.less.c"_s, 5},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(InboxPlan::rowID(single.top()), u"alert."_s + single.top().id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(InboxPlan::moreID(closed), u"inbox.more.b"_s);
}
