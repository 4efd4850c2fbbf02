#include "Wembrel/agents/AgentAskCenter.h"

#include "WembrelCore/agents/AgentAskRelay.h"
#include "WembrelCore/agents/AgentAskSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

namespace quendle {

namespace {

template <class F> bool relaySpin(F done)
{
    QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QByteArray relayHook(const QJsonObject &extra = {})
{
    QJsonObject o{{"hook_event_name", "PermissionRequest"},
                  {"tool_name", "Bash"},
                  {"tool_input", QJsonObject{{"command", "ls"}}},
                  {"session_id", "s-1"},
                  {"cwd", "/home/a/proj"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The real tool, started as an agent starts it, with its own home.
struct RelayTool {
    QProcess process;

    RelayTool(const QString &home, const QString &mode, const QByteArray &hook)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.remove("CLAUDE_CONFIG_DIR");
        env.remove("XDG_DATA_HOME");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUENDLE_STATUSLINE_BINARY), {mode});
        process.waitForStarted();
        process.write(hook);
        process.closeWriteChannel();
    }

    bool finished()
    {
        return relaySpin([this] { return process.state() == QProcess::NotRunning; });
    }
};

class AgentAskRelayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = dir.path();
    }
    void startApp()
    {
        center.start(AgentAskSocket::path(home));
        ASSERT_TRUE(center.listening());
    }

    QTemporaryDir dir;
    QString home;
    AgentAskCenter center;
};

} // namespace

TEST_F(AgentAskRelayTest, WithoutTheAppTheToolSaysNothing)
{
    RelayTool tool(home, "claude-ask", relayHook());
    ASSERT_TRUE(tool.finished());
    EXPECT_EQ(tool.process.exitCode(), 0);
    EXPECT_TRUE(tool.process.readAllStandardOutput().isEmpty());

    startApp();
    RelayTool other(home, "claude-ask", relayHook({{"hook_event_name", "PreToolUse"}}));
    ASSERT_TRUE(other.finished());
    EXPECT_TRUE(other.process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(center.pending().isEmpty());
}

TEST_F(AgentAskRelayTest, TheAppsAnswerBecomesTheHookDecision)
{
    startApp();
    struct Case {
        const char *mode;
        AgentAskReply reply;
        QByteArray printed;
    };
    const QList<Case> cases{
        {"claude-ask", AgentAskReply(AgentAskReply::Action::allow),
         R"({"hookSpecificOutput":{"decision":{"behavior":"allow"},"hookEventName":"PermissionRequest"}})"},
        {"claude-ask", AgentAskReply(AgentAskReply::Action::deny),
         R"({"hookSpecificOutput":{"decision":{"behavior":"deny","message":"The user denied this from Quendle."},"hookEventName":"PermissionRequest"}})"},
        {"codex-ask", AgentAskReply::pass(), ""},
    };
    for (const Case &c : cases) {
        RelayTool tool(home, c.mode, relayHook());
        ASSERT_TRUE(relaySpin([&] { return center.pending().size() == 1; }));
        EXPECT_EQ(center.pending().first().request.isCodex(), QByteArray(c.mode) == "codex-ask");
        center.answer(center.pending().first().id, c.reply);
        ASSERT_TRUE(tool.finished());
        EXPECT_EQ(tool.process.exitCode(), 0);
        EXPECT_EQ(tool.process.readAllStandardOutput(), c.printed) << c.mode;
    }
}

TEST_F(AgentAskRelayTest, AnAnswerInTheTerminalEndsTheWait)
{
    startApp();
    const QString transcript = home + "/.claude/projects/p/s-1.jsonl";
    QDir().mkpath(QFileInfo(transcript).absolutePath());
    QFile file(transcript);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"message":{"content":[{"type":"tool_use","name":"Bash","id":"t1","input":{"command":"ls"}}]}})" "\n");
    file.flush();

    QList<bool> elsewhere;
    center.onResolve = [&elsewhere](const AgentAskCenter::Pending &, const AgentAskCenter::Outcome &o) {
        elsewhere.append(o.elsewhere());
    };
    RelayTool tool(home, "claude-ask", relayHook({{"transcript_path", transcript}}));
    ASSERT_TRUE(relaySpin([&] { return center.pending().size() == 1; }));
    file.write(R"({"message":{"content":[{"type":"tool_result","tool_use_id":"t1"}]}})" "\n");
    file.flush();
    ASSERT_TRUE(tool.finished());
    EXPECT_TRUE(tool.process.readAllStandardOutput().isEmpty());
    // The card goes away on its own.
    ASSERT_TRUE(relaySpin([&] { return center.pending().isEmpty(); }));
    EXPECT_EQ(elsewhere, QList<bool>{true});
}

TEST_F(AgentAskRelayTest, TheWaitEndsAtItsLimit)
{
    startApp();
    AgentAskRelay::Input input;
    input.stdinBytes = relayHook();
    input.socketPath = AgentAskSocket::path(home);
    input.home = home;
    input.wait = 1;
    auto result = std::async(std::launch::async, [input] { return AgentAskRelay::run(AgentAskRelay::Agent::claude, input); });
    ASSERT_TRUE(relaySpin([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(result.get(), std::nullopt);
    ASSERT_TRUE(relaySpin([&] { return center.pending().isEmpty(); }));
}

TEST(AgentAskRelayPathsTest, OnlyTheAgentsOwnTranscriptsAreRead)
{
    QTemporaryDir dir;
    const QString home = dir.path();
    const QString inside = home + "/.claude/projects/p/a.jsonl";
    const QString outside = home + "/secrets/a.jsonl";
    for (const QString &path : {inside, outside}) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(AgentAskRelay::transcriptAllowed(inside, home, {}));
    EXPECT_FALSE(AgentAskRelay::transcriptAllowed(outside, home, {}));
    EXPECT_FALSE(AgentAskRelay::transcriptAllowed(home + "/.claude/projects/../../secrets/a.jsonl", home, {}));
    EXPECT_TRUE(AgentAskRelay::transcriptAllowed(outside, home, {{"CLAUDE_CONFIG_DIR", home + "/secrets"}}));
    EXPECT_EQ(AgentAskRelay::ttyName(34816 + 3), "pts/3");
    EXPECT_EQ(AgentAskRelay::ttyName(0), std::nullopt);
}

} // namespace quendle
