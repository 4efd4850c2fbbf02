#include "ModuleTestBed.h"

#include "Wembrel/ai/AIModule.h"
#include "Wembrel/app/ModuleContext.h"
#include "Wembrel/events/HookInbox.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/AgentTimelineFile.h"
#include "WembrelCore/events/EventRequest.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

// A process table of made-up processes: pid -> (name, uid, executable, working folder).
struct AIModuleTestProcess {
    QString name;
    uint uid = 1000;
    QString exe;
    std::optional<QString> cwd;
};

struct AIModuleTestProcesses : WorkloadProcessSource {
    QMap<qint32, AIModuleTestProcess> table;
    qint32 ownPid() override { return 1; }
    uint currentUid() override { return 1000; }
    QList<qint32> pids() override { return table.keys(); }
    std::optional<QString> name(qint32 pid) override
    {
        return table.contains(pid) ? std::optional(table[pid].name) : std::nullopt;
    }
    std::optional<uint> effectiveUid(qint32 pid) override
    {
        return table.contains(pid) ? std::optional(table[pid].uid) : std::nullopt;
    }
    std::optional<quint64> startMicros(qint32) override { return std::nullopt; }
    std::optional<QString> executablePath(qint32 pid) override
    {
        return table.contains(pid) ? std::optional(table[pid].exe) : std::nullopt;
    }
    std::optional<QStringList> arguments(qint32) override { return std::nullopt; }
    std::optional<QString> workingFolder(qint32 pid) override
    {
        return table.contains(pid) ? table[pid].cwd : std::nullopt;
    }
    std::optional<double> cpuTime(qint32) override { return std::nullopt; }
};

class AIModuleTest : public ::testing::Test, protected ModuleTestBed {
protected:
    void SetUp() override
    {
        NotchClock::setPinned(start);
        context.setInbox(&inbox);
        settings.setValue(Keys::moduleShowsEars(AIModule::moduleID), true);
        AIModule::Options options = baseOptions();
        options.limits.now = [] { return NotchClock::now(); };
        module = std::make_unique<AIModule>(std::move(options));
    }
    // The temporary home, the fake clock and process table; work runs at once; events recorded.
    AIModule::Options baseOptions()
    {
        AIModule::Options options;
        options.dataFolder = data.path();
        options.home = home.path();
        options.scheduler = &scheduler;
        options.processes = processes;
        options.workQueue = [](std::function<void()> work) { work(); };
        options.deliver = [this](const EventRequest &event) { events.append(event); };
        return options;
    }
    void TearDown() override
    {
        module.reset();
        NotchClock::setPinned(std::nullopt);
    }

    // A real transcript under the temporary home, as the index would report it.
    QString transcript(const QString &project, const QString &session)
    {
        const QString folder = home.path() + u"/.claude/projects/-work-"_s + project;
        QDir().mkpath(folder);
        const QString path = folder + u"/"_s + session + u".jsonl"_s;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::Append));
        file.write(R"({"type":"user","message":{"role":"user","content":"hi"}})" "\n");
        return path;
    }
    void indexed(const QString &path, AgentKind agent, const std::optional<QString> &project)
    {
        UsageIndexer::SessionFile file;
        file.agent = agent;
        file.project = project;
        file.lastWrite = NotchClock::now();
        file.folder = u"/work/"_s + project.value_or(QString());
        module->applyIndexed({{path, file}}, NotchClock::now());
        QCoreApplication::processEvents();
    }
    void agentRunsIn(qint32 pid, const QString &name, const QString &folder)
    {
        processes->table.insert(pid, {name, 1000, u"/usr/bin/"_s + name, folder});
    }
    QStringList eventTexts() const
    {
        QStringList out;
        for (const EventRequest &e : events)
            out << e.kind + u"|"_s + e.title.value_or(QString()) + u"|"_s + e.body.value_or(QString()) + u"|"_s
                       + e.right.text0;
        return out;
    }
    std::optional<AgentTimeline::State> timelineState() const
    {
        if (module->timeline().sessions.isEmpty())
            return std::nullopt;
        return module->timeline().sessions.first().state();
    }

    const QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    QTemporaryDir data;
    QTemporaryDir home;
    // The inbox's rate limit reads this clock; its passes run at once.
    double uptime = 100;
    HookInbox inbox { { data.path() + u"/inbox"_s, [](std::function<void()> work) { work(); },
        [this] { return uptime; }, {} } };
    std::shared_ptr<AIModuleTestProcesses> processes = std::make_shared<AIModuleTestProcesses>();
    QList<EventRequest> events;
    std::unique_ptr<AIModule> module;
};

TEST_F(AIModuleTest, SessionGoesWorkingFinishedWaitingAndIdle)
{
    module->start(context);
    agentRunsIn(7, u"claude"_s, u"/work/web"_s);
    const QString path = transcript(u"web"_s, u"s1"_s);

    indexed(path, AgentKind::claudeCode, u"web"_s);
    ASSERT_EQ(module->live().size(), 1);
    EXPECT_EQ(module->live().first().id, path);
    EXPECT_EQ(module->live().first().since, start);
    EXPECT_EQ(timelineState(), AgentTimeline::State::working);
    EXPECT_EQ(module->timeline().sessions.first().agent, u"Claude Code"_s);
    EXPECT_TRUE(module->tickRunning());
    ASSERT_FALSE(notch.posted.isEmpty());
    EXPECT_EQ(notch.posted.last().id, u"ai.working"_s);
    EXPECT_EQ(notch.posted.last().right.text0, u"web"_s);

    // Keeps writing for 50 s, then goes quiet: finished after the 30 s rule.
    scheduler.advance(25);
    indexed(path, AgentKind::claudeCode, u"web"_s);
    scheduler.advance(25);
    indexed(path, AgentKind::claudeCode, u"web"_s);
    scheduler.advance(35);
    EXPECT_TRUE(module->live().isEmpty());
    EXPECT_EQ(timelineState(), AgentTimeline::State::finished);
    EXPECT_EQ(eventTexts(), QStringList{u"ai.finished|Claude Code finished|web · 1 min|done · 1m"_s});
    EXPECT_EQ(notch.removed.last(), u"ai.working"_s);
    EXPECT_FALSE(module->workingLabel());

    // The agent process still runs: after the stuck time the session waits for the user, once.
    events.clear();
    scheduler.advance(20 * 60);
    EXPECT_EQ(timelineState(), AgentTimeline::State::needsYou);
    EXPECT_EQ(eventTexts(), QStringList{u"ai.stuck|Claude Code may be waiting for you|web|waiting?"_s});
    scheduler.advance(60);
    EXPECT_EQ(events.size(), 1);
    EXPECT_TRUE(module->tickRunning());

    // The process ends: idle, and the loop stops on its own.
    processes->table.clear();
    scheduler.advance(11);
    QCoreApplication::processEvents();
    scheduler.advance(10);
    EXPECT_FALSE(module->tickRunning());

    // The timeline reached its file.
    module->stop();
    const AgentTimelineFile::Loaded saved = AgentTimelineFile::load(data.path());
    ASSERT_EQ(saved.timeline.sessions.size(), 1);
    EXPECT_EQ(saved.timeline.sessions.first().state(), AgentTimeline::State::needsYou);
}

TEST_F(AIModuleTest, FinishedNoticeFollowsRunLengthAndHooks)
{
    struct Case {
        AgentKind agent;
        int seconds;
        bool stopHookSeen;
        QString expected; // empty: no notice
    };
    const QList<Case> cases{
        {AgentKind::codex, 25, false, {}},
        {AgentKind::codex, 90, false, u"done · 1m|web · 1 min"_s},
        {AgentKind::codex, 125, false, u"done · 2m|web · 2 min"_s},
        {AgentKind::claudeCode, 90, true, {}},
        {AgentKind::codex, 90, true, {}},
        {AgentKind::cursor, 90, true, u"done · 1m|web · 1 min"_s},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        TearDown();
        events.clear();
        SetUp();
        module->claudeStopHookSeen = c.stopHookSeen;
        module->codexNotifySeen = c.stopHookSeen;
        module->start(context);
        const QString path = transcript(u"web"_s, u"run%1"_s.arg(n++));
        // Writes every 15 s keep the run going for its length.
        for (int at = 0; at < c.seconds; at += 15) {
            indexed(path, c.agent, u"web"_s);
            scheduler.advance(std::min(15, c.seconds - at));
        }
        indexed(path, c.agent, u"web"_s);
        scheduler.advance(40);
        QStringList got;
        for (const EventRequest &e : events)
            got << e.right.text0 + u"|"_s + e.body.value_or(QString());
        EXPECT_EQ(got, c.expected.isEmpty() ? QStringList{} : QStringList{c.expected});
        if (!c.stopHookSeen) {
            EXPECT_EQ(timelineState(), AgentTimeline::State::finished);
        }
        module->stop();
    }
}

TEST_F(AIModuleTest, WorkingEarFollowsNewestRunAndSwitches)
{
    module->start(context);
    const QString claude = transcript(u"web"_s, u"c1"_s);
    indexed(claude, AgentKind::claudeCode, u"web"_s);
    // Keep it working for three minutes.
    for (int i = 0; i < 12; ++i) {
        scheduler.advance(15);
        indexed(claude, AgentKind::claudeCode, u"web"_s);
    }
    EXPECT_EQ(module->workingLabel(), u"claudeCode|3m"_s);
    const Activity ear = notch.posted.last();
    EXPECT_EQ(ear.left.text1, u"Claude"_s);
    EXPECT_EQ(ear.left.text0, u"sparkles"_s);
    EXPECT_EQ(ear.right.text0, u"3m"_s);
    EXPECT_EQ(ear.detail, u"Claude Code · web · working 3 m"_s);
    EXPECT_EQ(ear.priority, ActivityPriority::agentWorking);
    EXPECT_EQ(ear.createdAt, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
    const qsizetype posts = notch.posted.size();
    indexed(claude, AgentKind::claudeCode, u"web"_s);
    EXPECT_EQ(notch.posted.size(), posts);

    // A newer Codex run without project leads.
    const QString codex = transcript(u"api"_s, u"x1"_s);
    indexed(codex, AgentKind::codex, std::nullopt);
    EXPECT_EQ(module->live().first().id, codex);
    EXPECT_EQ(module->live().first().project, u"session"_s);
    EXPECT_EQ(notch.posted.last().detail, u"Codex · session · working"_s);

    // Ears switched off: removed; on again: posted afresh.
    settings.setValue(Keys::moduleShowsEars(AIModule::moduleID), false);
    indexed(claude, AgentKind::claudeCode, u"web"_s);
    EXPECT_FALSE(module->workingLabel());
    EXPECT_EQ(notch.removed.last(), u"ai.working"_s);
    settings.setValue(Keys::moduleShowsEars(AIModule::moduleID), true);
    indexed(claude, AgentKind::claudeCode, u"web"_s);
    EXPECT_TRUE(module->workingLabel());

    // Stop takes the ear down; the first pass after a new start posts it again.
    notch.posted.clear();
    module->stop();
    EXPECT_TRUE(module->live().isEmpty());
    EXPECT_FALSE(module->tickRunning());
    module->start(context);
    EXPECT_TRUE(module->liveTick());
    EXPECT_EQ(notch.posted.size(), 1);
}

TEST_F(AIModuleTest, DisabledAgentsAndForgetRule)
{
    settings.setValue(Keys::aiAgents, QStringList{u"claudeCode"_s, u"nonsense"_s});
    module->start(context);
    const QString codex = transcript(u"api"_s, u"x1"_s);
    indexed(codex, AgentKind::codex, u"api"_s);
    EXPECT_TRUE(module->live().isEmpty());
    EXPECT_TRUE(module->timeline().sessions.isEmpty());
    EXPECT_FALSE(module->liveTick());

    const QString claude = transcript(u"web"_s, u"c1"_s);
    indexed(claude, AgentKind::claudeCode, u"web"_s);
    scheduler.advance(60);
    EXPECT_FALSE(module->tickRunning());
    // Idle and exactly an hour old: still tracked; the disabled Codex one stays frozen.
    NotchClock::setPinned(start.addSecs(3600));
    EXPECT_FALSE(module->liveTick());
    EXPECT_EQ(module->trackedTranscripts().size(), 2);
    NotchClock::setPinned(start.addSecs(3601));
    EXPECT_FALSE(module->liveTick());
    EXPECT_EQ(module->trackedTranscripts(), QStringList{codex});
    settings.setValue(Keys::aiAgents, QStringList{u"claudeCode"_s, u"codex"_s});
    EXPECT_FALSE(module->liveTick());
    EXPECT_TRUE(module->trackedTranscripts().isEmpty());
}

TEST_F(AIModuleTest, StopWithoutStartAndWithoutContextIsHarmless)
{
    module->stop();
    module->stop();
    EXPECT_TRUE(notch.removed.isEmpty());
    EXPECT_FALSE(module->liveTick());
    EXPECT_EQ(module->descriptor().id, u"ai"_s);
    const QList<PaletteAction> actions = module->paletteActions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first().item.title, u"AI usage today"_s);
    module->start(context);
    actions.first().perform();
    EXPECT_EQ(notch.opened, QStringList{u"ai"_s});
}

TEST_F(AIModuleTest, AliveAgentsAreTheUsersOwnClaudeAndCodexProcesses)
{
    const QString versions = home.path() + u"/.local/share/claude/versions"_s;
    AIModuleTestProcesses table;
    table.table.insert(10, {u"claude"_s, 1000, u"/usr/bin/claude"_s, u"/work/web"_s});
    table.table.insert(11, {u"claude"_s, 1000, u"/usr/bin/claude"_s, u"/work/web/"_s});
    table.table.insert(12, {u"codex"_s, 1000, u"/usr/bin/codex"_s, std::nullopt});
    table.table.insert(13, {u"2.1.3"_s, 1000, versions + u"/2.1.3"_s, u"/work/api"_s});
    table.table.insert(14, {u"2.1.4"_s, 1000, u"/opt/other/2.1.4"_s, u"/work/other"_s});
    table.table.insert(15, {u"claude"_s, 1001, u"/usr/bin/claude"_s, u"/work/theirs"_s});
    table.table.insert(16, {u"bash"_s, 1000, u"/bin/bash"_s, u"/work/web"_s});
    const QSet<AIModule::AliveAgent> expected{
        {AgentKind::claudeCode, u"web"_s},
        {AgentKind::codex, std::nullopt},
        {AgentKind::claudeCode, u"api"_s},
    };
    EXPECT_EQ(AIModule::detectAliveAgents(table, home.path()), expected);
    table.table.clear();
    EXPECT_TRUE(AIModule::detectAliveAgents(table, home.path()).isEmpty());
}

void aiModuleTestWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(AIModuleTest, InboxFileBecomesAnAlertWhileTheHookSettingIsOn)
{
    const QString inbox = data.path() + u"/inbox"_s;
    module->start(context);
    EXPECT_FALSE(this->inbox.watching());
    EXPECT_FALSE(QDir(inbox).exists());

    QDir().mkpath(inbox);
    aiModuleTestWrite(inbox + u"/claude-9-1.json"_s, R"({"agent":"claude","project":"stale"})");
    settings.setValue(Keys::claudeHookInbox, true);
    this->inbox.sync();
    EXPECT_TRUE(this->inbox.watching());
    EXPECT_FALSE(QFile::exists(inbox + u"/claude-9-1.json"_s));

    aiModuleTestWrite(inbox + u"/claude-10-2.json"_s,
                      R"({"agent":"claude","project":"web","event":"notification","session":"s-1"})");
    this->inbox.changed();
    QCoreApplication::processEvents();
    EXPECT_EQ(eventTexts(), QStringList{u"ai.stuck|Claude Code needs you|web|needs you"_s});
    EXPECT_EQ(timelineState(), AgentTimeline::State::needsYou);
    EXPECT_EQ(module->timeline().sessions.first().id, u"s-1"_s);

    settings.setValue(Keys::claudeHookInbox, false);
    this->inbox.sync();
    EXPECT_FALSE(this->inbox.watching());
    // A stopped module leaves the inbox: its files are no longer taken.
    settings.setValue(Keys::claudeHookInbox, true);
    module->stop();
    this->inbox.sync();
    EXPECT_FALSE(this->inbox.watching());
}

TEST_F(AIModuleTest, ClaudeStopAlertsOnlyAfterALongEnoughRunWithinTheRateLimit)
{
    module = std::make_unique<AIModule>(baseOptions());
    settings.setValue(Keys::claudeHookInbox, true);
    module->start(context);
    const QString path = transcript(u"web"_s, u"c1"_s);
    indexed(path, AgentKind::claudeCode, u"web"_s);

    const ClaudeHookItem stop{{ClaudeHookEvent::Kind::stop, u"web"_s}, std::nullopt, u"s-2"_s, std::nullopt};
    scheduler.advance(15);
    indexed(path, AgentKind::claudeCode, u"web"_s);
    scheduler.advance(14);
    module->handleInboxItem(stop);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(module->claudeStopHookSeen);
    EXPECT_EQ(timelineState(), AgentTimeline::State::finished);

    scheduler.advance(1);
    indexed(path, AgentKind::claudeCode, u"web"_s);
    module->handleInboxItem(stop);
    EXPECT_EQ(eventTexts(), QStringList{u"ai.finished|Claude Code finished|web|done"_s});
    uptime += 10;
    module->handleInboxItem(stop);
    EXPECT_EQ(events.size(), 1);
    uptime += 11;
    module->handleInboxItem(stop);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(AIModuleTest, CodexTurnFinishesTheSessionAndAlertsOnceWithinTheRateLimit)
{
    module = std::make_unique<AIModule>(baseOptions());
    // Step away's tally hears of the finish through the service it offers.
    context.services().publish<StepAwayService>(&stepAway);

    // Codex switched off: the item is dropped and leaves no trace.
    settings.setValue(Keys::aiAgents, QStringList{u"claudeCode"_s});
    module->start(context);
    module->handleInboxItem(AIModule::CodexTurn{u"web"_s});
    EXPECT_FALSE(module->codexNotifySeen);
    EXPECT_TRUE(module->timeline().sessions.isEmpty());

    settings.setValue(Keys::aiAgents, QStringList{u"codex"_s});
    const QString path = home.path() + u"/rollout-web.jsonl"_s;
    indexed(path, AgentKind::codex, u"web"_s);
    scheduler.advance(15);
    indexed(path, AgentKind::codex, u"web"_s);
    scheduler.advance(14);
    module->handleInboxItem(AIModule::CodexTurn{u"web"_s});
    EXPECT_TRUE(module->codexNotifySeen);
    EXPECT_EQ(timelineState(), AgentTimeline::State::finished);
    EXPECT_TRUE(events.isEmpty()) << "a run shorter than 30 s raises nothing";

    scheduler.advance(1);
    indexed(path, AgentKind::codex, u"web"_s);
    module->handleInboxItem(AIModule::CodexTurn{u"web"_s});
    ASSERT_EQ(eventTexts(), QStringList{u"ai.finished|Codex finished|web|done"_s});
    EXPECT_EQ(events.first().agent, u"Codex"_s);
    EXPECT_EQ(events.first().tint, u"#D97757"_s);
    EXPECT_EQ(events.first().left.text1, u"Codex"_s);
    EXPECT_EQ(stepAway.calls, QStringList { u"finished:codexhook:web:Codex:web"_s });
    uptime += 10;
    module->handleInboxItem(AIModule::CodexTurn{u"web"_s});
    EXPECT_EQ(events.size(), 1);
}

TEST_F(AIModuleTest, IndexPassFollowsRealTranscripts)
{
    const QString root = home.path() + u"/claude-projects"_s;
    const QString folder = root + u"/-w-app"_s;
    QDir().mkpath(folder);
    const QString path = folder + u"/sess-1.jsonl"_s;
    // The index keeps 90 days by the wall clock, so the records are stamped just now.
    const QDateTime wall = QDateTime::currentDateTimeUtc().addSecs(-5);
    NotchClock::setPinned(wall.addSecs(5));
    auto line = [wall](int n) {
        return QStringLiteral(R"({"type":"assistant","message":{"id":"m%1","model":"claude-sonnet-4-6","content":[],)"
                              R"("usage":{"input_tokens":10,"output_tokens":5}},"timestamp":"%2",)"
                              R"("sessionId":"sess-1","cwd":"/w/app","gitBranch":"main"})")
                   .arg(n)
                   .arg(wall.toString(Qt::ISODate))
                   .toUtf8()
               + "\n";
    };
    aiModuleTestWrite(path, line(1));

    AIModule::Options options = baseOptions();
    options.deliver = {}; // through the module context, as the app delivers
    options.transcriptRoots = std::pair{root, home.path() + u"/codex-sessions"_s};
    module = std::make_unique<AIModule>(std::move(options));
    module->start(context);
    EXPECT_FALSE(module->indexer());
    scheduler.advance(6);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(module->indexer());
    EXPECT_TRUE(module->watchedTranscriptPaths().contains(path));
    // The first pass publishes figures even before any viewer.
    EXPECT_FALSE(module->snapshot().indexing);
    EXPECT_EQ(module->snapshot().today.tokens.output, 5);
    EXPECT_EQ(module->snapshot().stats.files, 1);
    module->addViewer(u"panel"_s);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(line(2));
    file.close();
    module->transcriptsChanged({path});
    QCoreApplication::processEvents();
    ASSERT_EQ(module->live().size(), 1);
    EXPECT_EQ(module->live().first().project, u"app"_s);
    EXPECT_TRUE(module->indexDirty());
    // With a viewer, the change reaches the figures after the 3-second publish interval.
    scheduler.advance(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(module->snapshot().today.tokens.output, 10);
    EXPECT_EQ(module->snapshot().byAgentToday.value(AgentKind::claudeCode).tokens.output, 10);
    EXPECT_EQ(module->snapshot().week.tokens.input, 20);

    // Stop writes the unsaved index once.
    module->stop();
    EXPECT_FALSE(module->indexDirty());
    EXPECT_TRUE(QFile::exists(data.path() + u"/ai-index.json"_s));

    // A pass that reports back after a new start is not installed.
    module->start(context);
    module->stop();
    scheduler.advance(6);
    QCoreApplication::processEvents();
    EXPECT_FALSE(module->indexer());
}

TEST_F(AIModuleTest, ATranscriptFolderMadeAfterLaunchIsWatchedOnceItAppears)
{
    // No agent has run yet: neither folder exists when the index pass installs its watcher.
    const QString root = home.path() + u"/claude/projects"_s;
    AIModule::Options options = baseOptions();
    options.transcriptRoots = std::pair { root, home.path() + u"/codex/sessions"_s };
    module = std::make_unique<AIModule>(std::move(options));
    module->start(context);
    scheduler.advance(6);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(module->indexer());

    const QString path = root + u"/-w-app/sess-1.jsonl"_s;
    QDir().mkpath(root + u"/-w-app"_s);
    aiModuleTestWrite(path, "{}\n");
    QDeadlineTimer patience(20000);
    while (!module->watchedTranscriptPaths().contains(path) && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_TRUE(module->watchedTranscriptPaths().contains(path));
    module->stop();
}

} // namespace
} // namespace quendle
