#include "WembrelCore/agents/AgentHistoryBuilder.h"
#include "WembrelCore/agents/AgentSessionFeeds.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::StringLiterals;
using State = AgentTimeline::State;

namespace {

const QDateTime historyNow = QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());
const QString idA = u"0a1b2c3d-0000-4000-8000-00000000000a"_s;
const QString idB = u"0a1b2c3d-0000-4000-8000-00000000000b"_s;

QString claudePath(const QString &id)
{
    return u"/h/.claude/projects/-w-app/"_s + id + u".jsonl"_s;
}

UsageIndexer::SessionFile historyFile(AgentKind agent, double ageSeconds, std::optional<QString> folder = u"/w/app"_s)
{
    UsageIndexer::SessionFile f;
    f.agent = agent;
    f.project = u"app"_s;
    f.lastWrite = historyNow.addMSecs(-qint64(ageSeconds * 1000));
    f.folder = std::move(folder);
    return f;
}

AgentTimeline::Session historySession(const QString &id, State state, const QString &project = u"app"_s)
{
    AgentTimeline::Session s;
    s.id = id;
    s.agent = u"Claude Code"_s;
    s.project = project;
    s.path = u"/w/known"_s;
    s.branch = u"known-branch"_s;
    s.steps = {{State::working, historyNow.addSecs(-7200)}, {state, historyNow.addSecs(-60)}};
    return s;
}

QStringList historyIDs(const AgentHistoryBuilder::Result &r)
{
    QStringList ids;
    for (const AgentHistoryEntry &e : r.entries)
        ids << e.id;
    return ids;
}

} // namespace

TEST(AgentHistoryBuilder, WhichSessionsAreListed)
{
    struct Case {
        const char *name;
        QHash<QString, UsageIndexer::SessionFile> files;
        bool older = false;
        QList<AgentTimeline::Session> timeline;
        QStringList expected;
        bool hasOlder = false;
    };
    const QString codexGood = u"/h/.codex/sessions/2026/03/09/rollout-2026-03-09T10-00-00-"_s + idB + u".jsonl"_s;
    const QString codexBad = u"/h/.codex/sessions/2026/03/09/rollout-2026-03-09T10-00-00-nope.jsonl"_s;
    const QList<Case> cases{
        {"eight days old, 7-day window", {{claudePath(idA), historyFile(AgentKind::claudeCode, 8 * 86400)}}, false,
         {}, {}, true},
        {"eight days old, 30-day window", {{claudePath(idA), historyFile(AgentKind::claudeCode, 8 * 86400)}}, true,
         {}, {idA}, false},
        {"exactly seven days old", {{claudePath(idA), historyFile(AgentKind::claudeCode, 604800)}}, false, {}, {idA},
         false},
        {"beyond 30 days: ignored, not older",
         {{claudePath(idA), historyFile(AgentKind::claudeCode, 2592001)}}, false, {}, {}, false},
        {"needs-you session stays out", {{claudePath(idA), historyFile(AgentKind::claudeCode, 60)}}, false,
         {historySession(idA, State::needsYou)}, {}, false},
        {"working session stays out", {{claudePath(idA), historyFile(AgentKind::claudeCode, 60)}}, false,
         {historySession(idA, State::working)}, {}, false},
        {"finished today stays in", {{claudePath(idA), historyFile(AgentKind::claudeCode, 60)}}, false,
         {historySession(idA, State::finished)}, {idA}, false},
        {"sub-agent and Cursor files never show",
         {{u"/h/.claude/projects/-w-app/"_s + idA + u"/subagents/agent-1.jsonl"_s,
           historyFile(AgentKind::claudeCode, 60)},
          {claudePath(idB), historyFile(AgentKind::cursor, 60)}},
         false, {}, {}, false},
        {"Codex: resumable rollout name only",
         {{codexGood, historyFile(AgentKind::codex, 60)}, {codexBad, historyFile(AgentKind::codex, 30)}}, false, {},
         {u"rollout-2026-03-09T10-00-00-"_s + idB}, false},
        {"newest first", {{claudePath(idA), historyFile(AgentKind::claudeCode, 7200)},
                          {claudePath(idB), historyFile(AgentKind::claudeCode, 60)}},
         false, {}, {idB, idA}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AgentHistoryBuilder::Inputs inputs;
        inputs.now = historyNow;
        inputs.window = c.older ? AgentHistory::window : AgentHistory::recent;
        inputs.known = AgentHistoryBuilder::knownSessions(c.timeline);
        inputs.activeIDs =
            AgentHistoryBuilder::activeIDs(AgentSessionGroups::make(c.timeline, historyNow, QTimeZone::utc()));
        HistoryMetaCache cache;
        const auto result =
            AgentHistoryBuilder::build(c.files, inputs, cache, [](const QString &, AgentKind) { return SessionTitle::Meta{}; });
        EXPECT_EQ(historyIDs(result), c.expected);
        EXPECT_EQ(result.hasOlder, c.hasOlder);
    }
}

TEST(AgentHistoryBuilder, EntryFieldsFallBackFromTitleToTimelineToFile)
{
    AgentHistoryBuilder::Inputs inputs;
    inputs.now = historyNow;
    inputs.restartIDs = {idB};
    // The timeline knows B with an empty project; the file has no folder of its own for A.
    AgentTimeline::Session knownA = historySession(idA, State::finished, u"known-app"_s);
    AgentTimeline::Session knownB = historySession(idB, State::finished, QString());
    inputs.known = AgentHistoryBuilder::knownSessions({knownA, knownB, historySession(idA, State::finished, u"x"_s)});
    const QHash<QString, UsageIndexer::SessionFile> files{
        {claudePath(idA), historyFile(AgentKind::claudeCode, 600, std::nullopt)},
        {claudePath(idB), historyFile(AgentKind::claudeCode, 300, u"/w/folder-b/"_s)},
    };
    HistoryMetaCache cache;
    const auto read = [](const QString &path, AgentKind) {
        SessionTitle::Meta meta;
        if (path.contains(idB)) {
            meta.title = u"Fix the build"_s;
            meta.branch = u"main"_s;
            meta.start = historyNow; // after the last write
        }
        return meta;
    };
    const auto result = AgentHistoryBuilder::build(files, inputs, cache, read);
    ASSERT_EQ(result.entries.size(), 2);

    const AgentHistoryEntry &b = result.entries.at(0);
    EXPECT_EQ(b.agent, u"Claude Code"_s);
    EXPECT_EQ(b.path, u"/w/folder-b/"_s);
    EXPECT_EQ(b.project, u"folder-b"_s); // empty timeline project: the folder's name
    EXPECT_EQ(b.branch, u"main"_s);
    EXPECT_EQ(b.title, u"Fix the build"_s);
    EXPECT_EQ(b.start, b.end); // a start after the last write is cut back to it
    EXPECT_EQ(b.end, historyNow.addSecs(-300));
    EXPECT_TRUE(b.stoppedByRestart);

    const AgentHistoryEntry &a = result.entries.at(1);
    EXPECT_EQ(a.path, u"/w/known"_s);       // no folder in the file: the timeline's
    EXPECT_EQ(a.project, u"known-app"_s);   // the first timeline session of the id wins
    EXPECT_EQ(a.branch, u"known-branch"_s); // no branch in the title data
    EXPECT_EQ(a.title, QString());
    EXPECT_EQ(a.start, historyNow.addSecs(-7200)); // the timeline's start
    EXPECT_EQ(a.state, State::finished);
    EXPECT_FALSE(a.stoppedByRestart);
}

TEST(AgentHistoryBuilder, TitlesAreReadOncePerLastWrite)
{
    AgentHistoryBuilder::Inputs inputs;
    inputs.now = historyNow;
    QHash<QString, UsageIndexer::SessionFile> files{{claudePath(idA), historyFile(AgentKind::claudeCode, 60)}};
    HistoryMetaCache cache;
    int reads = 0;
    const auto read = [&reads](const QString &, AgentKind) {
        ++reads;
        SessionTitle::Meta meta;
        meta.title = u"Title %1"_s.arg(reads);
        return meta;
    };
    EXPECT_EQ(AgentHistoryBuilder::build(files, inputs, cache, read).entries.first().title, u"Title 1"_s);
    EXPECT_EQ(AgentHistoryBuilder::build(files, inputs, cache, read).entries.first().title, u"Title 1"_s);
    files[claudePath(idA)].lastWrite = historyNow.addSecs(-10); // rewritten since
    EXPECT_EQ(AgentHistoryBuilder::build(files, inputs, cache, read).entries.first().title, u"Title 2"_s);
    EXPECT_EQ(reads, 2);
}

TEST(AgentSessionFeeds, StepSessionsTakeRestartThenListsAndFitTheSelection)
{
    QList<AgentTimeline::Session> restart;
    AgentSessionGroups groups;
    for (int i = 0; i < 3; ++i)
        restart << historySession(u"r%1"_s.arg(i), State::working);
    for (int i = 0; i < 5; ++i)
        groups.needsYou << historySession(u"n%1"_s.arg(i), State::needsYou);
    for (int i = 0; i < 5; ++i)
        groups.working << historySession(u"w%1"_s.arg(i), State::working);
    groups.finishedToday << historySession(u"f0"_s, State::finished);

    const QSet<QString> twelve = AgentSessionFeeds::stepSessionIDs(restart, groups, std::nullopt);
    EXPECT_EQ(twelve.size(), 12);
    EXPECT_TRUE(twelve.contains(u"r0"_s) && twelve.contains(u"w3"_s));
    EXPECT_FALSE(twelve.contains(u"w4"_s));

    // With a selection the lists give 11 and the selection makes 12.
    const QSet<QString> picked = AgentSessionFeeds::stepSessionIDs(restart, groups, u"f0"_s);
    EXPECT_EQ(picked.size(), 12);
    EXPECT_TRUE(picked.contains(u"f0"_s));
    EXPECT_FALSE(picked.contains(u"w3"_s));
    // A selection already among the first sessions counts once.
    EXPECT_EQ(AgentSessionFeeds::stepSessionIDs(restart, groups, u"r0"_s).size(), 11);
    EXPECT_TRUE(AgentSessionFeeds::stepSessionIDs({}, {}, std::nullopt).isEmpty());
}

TEST(AgentSessionFeeds, RestartSessionsAndLookup)
{
    const QDateTime boot = historyNow.addSecs(-3600);
    const QList<AgentTimeline::Session> timeline{historySession(u"a"_s, State::working),
                                                 historySession(u"b"_s, State::needsYou),
                                                 historySession(u"a"_s, State::finished, u"second"_s)};
    auto ids = [](const QList<AgentTimeline::Session> &sessions) {
        QStringList out;
        for (const auto &s : sessions)
            out << s.id + u":"_s + s.project;
        return out;
    };
    // Card order, sessions gone from the timeline skipped, the first of an id used.
    EXPECT_EQ(ids(AgentSessionFeeds::restartSessions({u"b"_s, u"gone"_s, u"a"_s}, {}, boot, historyNow, timeline)),
              (QStringList{u"b:app"_s, u"a:app"_s}));
    EXPECT_TRUE(AgentSessionFeeds::restartSessions({u"gone"_s}, {}, boot, historyNow, timeline).isEmpty());
    // All resumed, or older than a day: nothing.
    EXPECT_TRUE(AgentSessionFeeds::restartSessions({u"a"_s, u"b"_s}, {u"a"_s, u"b"_s}, boot, historyNow, timeline)
                    .isEmpty());
    EXPECT_TRUE(AgentSessionFeeds::restartSessions({u"a"_s}, {}, historyNow.addSecs(-86400), historyNow, timeline)
                    .isEmpty());

    AgentHistoryEntry old;
    old.id = u"old"_s;
    old.agent = u"Codex"_s;
    old.project = u"api"_s;
    old.path = u"/w/api"_s;
    old.branch = u"dev"_s;
    old.start = historyNow.addDays(-3);
    old.end = historyNow.addDays(-3).addSecs(900);
    old.state = State::needsYou;
    old.stoppedByRestart = true;
    EXPECT_EQ(AgentSessionFeeds::session(u"a"_s, timeline, {old})->project, u"app"_s);
    const auto fromHistory = AgentSessionFeeds::session(u"old"_s, timeline, {old});
    ASSERT_TRUE(fromHistory);
    EXPECT_EQ(fromHistory->agent, u"Codex"_s);
    EXPECT_EQ(fromHistory->path, u"/w/api"_s);
    EXPECT_FALSE(fromHistory->app);
    // Worked from start to end, whatever state the entry kept.
    EXPECT_EQ(fromHistory->steps, (QList<AgentTimeline::Step>{{State::working, old.start}, {State::finished, old.end}}));
    EXPECT_FALSE(AgentSessionFeeds::session(u"none"_s, timeline, {old}));
}
