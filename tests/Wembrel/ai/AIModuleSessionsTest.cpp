#include "ModuleTestBed.h"
#include "TestFiles.h"

#include "Wembrel/ai/AIModule.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/AgentTimelineFile.h"
#include "WembrelCore/agents/ResumeCommand.h"
#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/network/NetToday.h"
#include "WembrelCore/notch/NotchClock.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quendle {
namespace {

const QString aiSessionsClaudeID = u"3f2a9c1e-5b7d-4e8f-9a0b-1c2d3e4f5a6b"_s;
const QString aiSessionsCodexID = u"0aa11bb2-3cc4-4dd5-8ee6-7ff8a9b0c1d2"_s;

struct AIModuleSessionsLaunch {
    QString program;
    QStringList arguments;
    QString folder;
};

class AIModuleSessionsTest : public ::testing::Test, protected ModuleTestBed {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        boot = NetToday::bootTime();
        ASSERT_GT(boot, 0);
        // Ten minutes after this machine's boot, so the restart rule sees a real boot.
        NotchClock::setPinned(QDateTime::fromSecsSinceEpoch(boot + 600, Qt::UTC));
        project = data.path() + u"/work/it's here"_s;
        QDir().mkpath(project);
    }
    void TearDown() override
    {
        if (module)
            module->stop();
        module.reset();
        NotchClock::setPinned(std::nullopt);
    }

    // A module on the temporary data folder, as a launch of the app makes it.
    void launch()
    {
        if (module)
            module->stop();
        AIModule::Options options;
        options.dataFolder = data.path();
        options.home = data.path();
        options.scheduler = &scheduler;
        options.workQueue = [](std::function<void()> work) { work(); };
        options.deliver = [](const EventRequest &) {};
        options.limits.now = [] { return NotchClock::now(); };
        module = std::make_unique<AIModule>(std::move(options));
        module->findExecutable = [this](const QString &name) { return terminals.value(name); };
        module->startTerminal = [this](const QString &program, const QStringList &arguments, const QString &folder) {
            launches.append({program, arguments, folder});
            return terminalStarts;
        };
        module->copyText = [this](const QString &text) { clipboard = text; };
        module->start(context);
        module->checkRestart(nullptr);
        QCoreApplication::processEvents();
    }
    void writeTimeline(const QList<AgentTimeline::Session> &sessions)
    {
        AgentTimeline timeline;
        timeline.sessions = sessions;
        ASSERT_TRUE(AgentTimelineFile::save(data.path(), timeline, NotchClock::now()));
    }
    AgentTimeline::Session session(const QString &id, const QString &agent, qint64 lastStep,
                                   AgentTimeline::State state = AgentTimeline::State::working) const
    {
        return AgentTimeline::Session{id, agent, u"web"_s, {}, {}, {}, project,
                                      {{state, QDateTime::fromSecsSinceEpoch(lastStep, Qt::UTC)}}};
    }

    qint64 boot = 0;
    QString project;
    QTemporaryDir data;
    std::unique_ptr<AIModule> module;
    QHash<QString, QString> terminals{{u"xterm"_s, u"/usr/bin/xterm"_s}};
    bool terminalStarts = true;
    QList<AIModuleSessionsLaunch> launches;
    QString clipboard;
};

} // namespace

// A reboot cut two sessions off: the card offers them, Resume opens a terminal in
// the folder with the resume line as one argument, and a relaunch within the same
// boot rebuilds the card from what is left until it is hidden.
TEST_F(AIModuleSessionsTest, RestartCardAcrossRelaunchesAndResume)
{
    writeTimeline({session(aiSessionsClaudeID, u"Claude Code"_s, boot - 1500),
                   session(aiSessionsCodexID, u"Codex"_s, boot - 1400),
                   session(u"long-done"_s, u"Codex"_s, boot - 100, AgentTimeline::State::finished)});
    launch();
    // Both open sessions were idle past 30 minutes by now: closed in the timeline.
    for (const AgentTimeline::Session &s : module->timeline().sessions)
        EXPECT_EQ(s.state(), AgentTimeline::State::finished) << s.id.toStdString();
    ASSERT_TRUE(module->restart());
    EXPECT_EQ(module->restart()->ids, (QStringList{aiSessionsCodexID, aiSessionsClaudeID}));
    EXPECT_EQ(settings.value(Keys::aiRestartBoot), double(boot));
    EXPECT_EQ(module->restartSessions().size(), 2);
    EXPECT_TRUE(module->restartChecked());
    module->checkRestart(nullptr);
    EXPECT_EQ(settings.value(Keys::aiRestartSessions).size(), 2) << "once per run";

    module->resume(u"Claude Code"_s, aiSessionsClaudeID, project);
    ASSERT_EQ(launches.size(), 1);
    const std::optional<QString> line = ResumeCommand::make(u"Claude Code"_s, aiSessionsClaudeID, project);
    EXPECT_EQ(launches.first().program, u"/usr/bin/xterm"_s);
    EXPECT_EQ(launches.first().arguments.mid(0, 1), QStringList{u"-e"_s});
    EXPECT_EQ(launches.first().arguments.last(), *line) << "the whole line, one argument";
    EXPECT_EQ(launches.first().arguments.mid(2, 2), (QStringList{u"-l"_s, u"-c"_s}));
    EXPECT_EQ(launches.first().folder, project);
    EXPECT_TRUE(module->resumed().contains(aiSessionsClaudeID));
    EXPECT_EQ(settings.value(Keys::aiRestartSessions), QStringList{aiSessionsCodexID});

    // Resume all skips the session already resumed.
    module->resumeAll();
    ASSERT_EQ(launches.size(), 2);
    EXPECT_TRUE(launches.last().arguments.last().endsWith(u"codex resume "_s + aiSessionsCodexID));
    EXPECT_TRUE(module->restartSessions().isEmpty()) << "every session resumed";

    // A relaunch within the same boot: nothing stored is left, so no card.
    launch();
    EXPECT_FALSE(module->restart());
}

TEST_F(AIModuleSessionsTest, SameBootCardIsRebuiltUntilHidden)
{
    writeTimeline({session(aiSessionsClaudeID, u"Claude Code"_s, boot - 300)});
    launch();
    ASSERT_TRUE(module->restart());
    launch();
    ASSERT_TRUE(module->restart()) << "the stored id is still in the timeline";
    EXPECT_EQ(module->restart()->ids, QStringList{aiSessionsClaudeID});

    module->dismissRestartCard();
    EXPECT_FALSE(module->restart());
    EXPECT_GT(notch.contentChanges, 0);
    EXPECT_EQ(settings.value(Keys::aiRestartBoot), double(boot)) << "the boot stays recorded";
    launch();
    EXPECT_FALSE(module->restart());

    // The next boot computes a new card.
    settings.record(Keys::aiRestartBoot, double(boot - 3600));
    module->stop();
    module.reset();
    writeTimeline({session(aiSessionsCodexID, u"Codex"_s, boot - 60)});
    launch();
    ASSERT_TRUE(module->restart());
    EXPECT_EQ(module->restart()->ids, QStringList{aiSessionsCodexID});
}

TEST_F(AIModuleSessionsTest, ResumeFallsBackToCopyingTheCommand)
{
    launch();
    struct Case {
        const char *name;
        QString agent;
        QString id;
        std::optional<QString> folder;
        bool terminalFound;
        QString copied; // empty: nothing copied
    };
    const QList<Case> cases{
        {"folder gone", u"Codex"_s, aiSessionsCodexID, data.path() + u"/gone"_s, true,
         u"codex resume "_s + aiSessionsCodexID},
        {"no terminal", u"Claude Code"_s, aiSessionsClaudeID, project, false,
         u"cd "_s + ResumeCommand::shellQuoted(project) + u" && claude --resume "_s + aiSessionsClaudeID},
        {"not resumable", u"Cursor"_s, aiSessionsClaudeID, project, true, {}},
    };
    for (const Case &c : cases) {
        clipboard.clear();
        launches.clear();
        terminals = c.terminalFound ? QHash<QString, QString>{{u"konsole"_s, u"/usr/bin/konsole"_s}}
                                    : QHash<QString, QString>{};
        module->resume(c.agent, c.id, c.folder);
        EXPECT_TRUE(launches.isEmpty()) << c.name;
        EXPECT_EQ(clipboard, c.copied) << c.name;
        EXPECT_FALSE(module->resumed().contains(c.id)) << c.name;
        if (!c.copied.isEmpty()) {
            EXPECT_EQ(module->lastMessage(), u"Copied the resume command"_s) << c.name;
            EXPECT_EQ(module->copied(), c.id) << c.name;
        }
    }

    // A terminal that fails to start copies too.
    terminals = {{u"xterm"_s, u"/usr/bin/xterm"_s}};
    terminalStarts = false;
    clipboard.clear();
    module->resume(u"Claude Code"_s, aiSessionsClaudeID, project);
    EXPECT_EQ(launches.size(), 1);
    EXPECT_TRUE(clipboard.endsWith(aiSessionsClaudeID));
    EXPECT_FALSE(module->resumed().contains(aiSessionsClaudeID));

    // The message and the copied mark go together, 3 s after the last message.
    scheduler.advance(2);
    module->copyResumeCommand(u"Codex"_s, aiSessionsCodexID, std::nullopt);
    scheduler.advance(2);
    EXPECT_TRUE(module->lastMessage());
    scheduler.advance(1.1);
    EXPECT_FALSE(module->lastMessage());
    EXPECT_FALSE(module->copied());
}

TEST_F(AIModuleSessionsTest, TimelineClearingAndSessionActions)
{
    writeTimeline({session(u"a"_s, u"Codex"_s, boot + 590, AgentTimeline::State::finished),
                   session(u"b"_s, u"Codex"_s, boot + 590)});
    launch();
    ASSERT_EQ(module->timeline().sessions.size(), 2);
    module->clearFinished();
    ASSERT_EQ(module->timeline().sessions.size(), 1);
    EXPECT_EQ(module->timeline().sessions.first().id, u"b"_s);

    module->openSession(u"b"_s);
    EXPECT_EQ(module->selected(), u"b"_s);
    EXPECT_EQ(notch.openedDetails, QStringList { u"ai.session ai.session.b"_s });

    // Hiding keeps one entry per id, newest last.
    module->hideFromHistory(u"x"_s);
    module->hideFromHistory(u"y"_s);
    module->hideFromHistory(u"x"_s);
    EXPECT_EQ(settings.value(Keys::aiHistoryHidden), (QStringList{u"y"_s, u"x"_s}));

    const int before = notch.contentChanges;
    module->setHistoryQuery(u"api"_s);
    module->setHistoryQuery(u"api"_s);
    module->showChip(AIChip::usage);
    module->showChip(AIChip::usage);
    EXPECT_EQ(notch.contentChanges, before + 2) << "only real changes re-measure";

    module->clearTimeline();
    EXPECT_TRUE(module->timeline().sessions.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(data.path() + u"/agent-sessions.json"_s));
    scheduler.advance(2.1);
    const AgentTimelineFile::Loaded saved = AgentTimelineFile::load(data.path());
    EXPECT_TRUE(saved.timeline.sessions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(data.path() + u"/agent-sessions.json"_s)) << "the empty timeline is written";
}

// A change every 1.5 s never leaves the 2 s quiet period; the sessions file
// is written all the same, and copies a killed index save left go at the start.
TEST_F(AIModuleSessionsTest, SessionsAreSavedWhileChangesKeepComing)
{
    writeTimeline({session(u"a"_s, u"Codex"_s, boot + 590, AgentTimeline::State::finished),
                   session(u"b"_s, u"Codex"_s, boot + 590)});
    writeFile(data.path() + u"/ai-index.json.tmp-Xy12Zq"_s, "half an index");
    launch();
    ASSERT_EQ(module->timeline().sessions.size(), 2);
    module->clearFinished();
    for (int change = 0; change < 20; ++change) {
        scheduler.advance(1.5);
        module->clearFinished();
    }
    EXPECT_EQ(AgentTimelineFile::load(data.path()).timeline.sessions.size(), 1) << "nothing saved in 30 s";

    scheduler.advance(6);
    EXPECT_FALSE(QFileInfo::exists(data.path() + u"/ai-index.json.tmp-Xy12Zq"_s));
}

TEST_F(AIModuleSessionsTest, AgentTurnAnswerNeedsTheAgentsOwnHooks)
{
    launch();
    Workload claude;
    claude.label = u"claude"_s;
    claude.cwd = project;
    Workload cursor = claude;
    cursor.label = u"cursor"_s;
    Workload codex = claude;
    codex.label = u"codex"_s;

    module->claudeStopHookSeen = true;
    EXPECT_EQ(module->agentTurnActive(claude), std::nullopt) << "hook inbox off";
    settings.setValue(Keys::claudeHookInbox, true);
    EXPECT_EQ(module->agentTurnActive(claude), std::optional<bool>(false));
    EXPECT_EQ(module->agentTurnActive(cursor), std::nullopt);
    EXPECT_EQ(module->agentTurnActive(codex), std::nullopt) << "no Codex notify seen";
    module->codexNotifySeen = true;
    settings.setValue(Keys::aiAgents, QStringList{u"claudeCode"_s});
    EXPECT_EQ(module->agentTurnActive(codex), std::nullopt) << "Codex switched off";
    claude.cwd.reset();
    EXPECT_EQ(module->agentTurnActive(claude), std::nullopt);
}

} // namespace quendle
