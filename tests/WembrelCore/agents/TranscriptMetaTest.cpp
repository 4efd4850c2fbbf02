#include "WembrelCore/agents/GitBranchSniffer.h"
#include "WembrelCore/agents/SessionTitle.h"
#include "WembrelCore/agents/TerminalScripting.h"

#include "TestFiles.h"

#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace quendle;

TEST(GitBranchSniffer, ClaudeWindowsAndValues)
{
    const QByteArray key = "\"gitBranch\":\"";
    EXPECT_EQ(GitBranchSniffer::branch("{" + key + "a\"," + key + "b\"}", AgentKind::claudeCode), QString("b"));
    const QByteArray filler(5000, 'x');
    EXPECT_EQ(GitBranchSniffer::branch("{" + key + "head\",\"f\":\"" + filler + "\"}", AgentKind::claudeCode), QString("head"));
    const QByteArray middle = "{\"f\":\"" + QByteArray(3000, 'x') + "\"," + key + "mid\",\"g\":\"" + filler + "\"}";
    EXPECT_FALSE(GitBranchSniffer::branch(middle, AgentKind::claudeCode));
    EXPECT_EQ(GitBranchSniffer::branch("{" + key + "feat\\/x\"}", AgentKind::claudeCode), QString("feat/x"));
    EXPECT_EQ(GitBranchSniffer::branch("{" + key + "a\\\"b\"}", AgentKind::claudeCode), QString("a\"b"));
    EXPECT_EQ(GitBranchSniffer::branch("{" + key + "\\u00e9t\u00e9\"}", AgentKind::claudeCode), QString::fromUtf8("\u00e9t\u00e9"));
    EXPECT_EQ(GitBranchSniffer::branch("{" + key + QByteArray(130, 'b') + "\"}", AgentKind::claudeCode), QString(120, 'b'));
    EXPECT_FALSE(GitBranchSniffer::branch("{" + key + "\"}", AgentKind::claudeCode));
    EXPECT_FALSE(GitBranchSniffer::branch("{" + key + "open", AgentKind::claudeCode));
    EXPECT_FALSE(GitBranchSniffer::branch("{\"gitBranch\": \"spaced\"}", AgentKind::claudeCode));
    EXPECT_FALSE(GitBranchSniffer::branch("{" + key + "bad\xff\"}", AgentKind::claudeCode));
    EXPECT_FALSE(GitBranchSniffer::branch("{" + key + "bad\\q\"}", AgentKind::claudeCode));
    EXPECT_FALSE(GitBranchSniffer::branch("{" + key + "main\"}", AgentKind::cursor));
}

TEST(GitBranchSniffer, CodexSessionMetaAndHint)
{
    const QByteArray meta = "{\"type\":\"session_meta\",\"payload\":{\"git\":{\"commit\":\"c\",\"branch\":\"feature/x\"}}}";
    EXPECT_EQ(GitBranchSniffer::branch(meta, AgentKind::codex), QString("feature/x"));
    EXPECT_FALSE(GitBranchSniffer::branch("{\"type\":\"turn_context\",\"git\":{\"branch\":\"x\"}}", AgentKind::codex));
    EXPECT_FALSE(GitBranchSniffer::branch("{\"pad\":\"" + QByteArray(260, 'p') + "\",\"type\":\"session_meta\",\"git\":{\"branch\":\"x\"}}",
                                          AgentKind::codex));
    EXPECT_FALSE(GitBranchSniffer::branch("{\"type\":\"session_meta\",\"git\":{\"f\":\"" + QByteArray(1100, 'p') + "\",\"branch\":\"x\"}}",
                                          AgentKind::codex));

    EXPECT_FALSE(GitBranchSniffer::sessionBranch("/p/s1/subagents/a.jsonl", QString("main")));
    EXPECT_EQ(GitBranchSniffer::sessionBranch("/p/s1.jsonl", QString("main")), QString("main"));
    EXPECT_FALSE(GitBranchSniffer::sessionBranch("/p/s1.jsonl", std::nullopt));

    EXPECT_EQ(HookHint::message(true, false), QString::fromUtf8("Alerts may take up to 10 s \u00B7 Connect for instant alerts"));
    EXPECT_FALSE(HookHint::message(true, true));
    EXPECT_FALSE(HookHint::message(false, false));
    EXPECT_FALSE(HookHint::message(false, true));
}

TEST(SessionTitle, ClaudeTitlesAndPrompts)
{
    const QList<QByteArray> titled{"{\"type\":\"summary\",\"summary\":\"From summary\"}",
                                   "{\"type\":\"user\",\"message\":{\"content\":\"prompt\"}}",
                                   "{\"type\":\"ai-title\",\"aiTitle\":\"From AI\"}"};
    EXPECT_EQ(SessionTitle::claude(titled, titled), QString("From AI"));
    QList<QByteArray> custom = titled;
    custom.append("{\"type\":\"custom-title\",\"customTitle\":\"Mine\"}");
    custom.append("{\"type\":\"custom-title\",\"customTitle\":\"   \"}");
    EXPECT_EQ(SessionTitle::claude(custom, custom), QString("Mine"));

    const QList<QByteArray> prompts{
        "{\"type\":\"user\",\"isMeta\":true,\"message\":{\"content\":\"meta\"}}",
        "{\"type\":\"user\",\"message\":{\"content\":\"Caveat: the messages below\"}}",
        "{\"type\":\"user\",\"message\":{\"content\":\"<local-command-stdout>x</local-command-stdout>\"}}",
        "{\"type\":\"user\",\"message\":{\"content\":[{\"type\":\"image\"},{\"type\":\"text\",\"text\":\"\\n\\n  Fix   the\\tbug  \\nplease\"}]}}"};
    EXPECT_EQ(SessionTitle::claude(prompts, {}), QString("Fix the bug"));
    const QList<QByteArray> command{
        "{\"type\":\"user\",\"message\":{\"content\":\"<command-name>/review</command-name><command-args>42</command-args>\"}}"};
    EXPECT_EQ(SessionTitle::claude(command, {}), QString("/review 42"));
    EXPECT_EQ(SessionTitle::claude({"{\"type\":\"user\",\"message\":{\"content\":\"<command-name>/clear</command-name>\"}}"}, {}),
              QString("/clear"));

    EXPECT_EQ(SessionTitle::clean(QString(300, 'a')), QString(119, 'a') + QChar(0x2026));
    EXPECT_EQ(SessionTitle::clean(QString(120, 'a')), QString(120, 'a'));
    EXPECT_EQ(SessionTitle::clean(QString::fromUtf8("\n \u2028 a  b\nc")), QString("a b"));
    EXPECT_FALSE(SessionTitle::clean(" \n\t"));
}

TEST(SessionTitle, CodexStartAndFiles)
{
    const QList<QByteArray> codex{
        "{\"type\":\"response_item\",\"payload\":{\"type\":\"message\",\"role\":\"user\",\"content\":["
        "{\"type\":\"input_text\",\"text\":\"<env>x</env>\"},{\"type\":\"input_text\",\"text\":\"Add a limiter\"}]}}"};
    EXPECT_EQ(SessionTitle::codex(codex), QString("Add a limiter"));
    EXPECT_EQ(SessionTitle::start({"{\"timestamp\":\"nope\"}", "{\"timestamp\":\"2026-03-01T09:00:00Z\"}"}),
              QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));

    const auto claude = SessionTitle::read(QStringLiteral(QUENDLE_TEST_DATA_DIR "/agents/claude-session.jsonl"),
                                           AgentKind::claudeCode, 131072, 262144);
    EXPECT_EQ(claude.title, QString("Fix the login form"));
    EXPECT_EQ(claude.start, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(claude.branch, QString("fix/login")); // the last line that names one
    const auto codexMeta = SessionTitle::read(QStringLiteral(QUENDLE_TEST_DATA_DIR "/agents/codex-session.jsonl"),
                                              AgentKind::codex, 131072, 262144);
    EXPECT_EQ(codexMeta.title, QString("Add a rate limiter to the API"));
    EXPECT_EQ(codexMeta.branch, QString("feature/limits"));
    EXPECT_EQ(SessionTitle::read("/nonexistent/file.jsonl", AgentKind::codex, 10, 10), SessionTitle::Meta{});

    // A large file: the head loses its possibly cut last line, the tail its first.
    QTemporaryDir dir;
    const QString path = dir.filePath("big.jsonl");
    QByteArray bytes = "{\"type\":\"user\",\"timestamp\":\"2026-03-01T09:00:00Z\",\"message\":{\"content\":\"head prompt\"}}\n";
    bytes += "{\"type\":\"summary\",\"summary\":\"cut in the head\"}\n";
    bytes += QByteArray(400, ' ') + "\n";
    bytes += "{\"type\":\"ai-title\",\"aiTitle\":\"cut in the tail\"}\n{\"x\":1}\n";
    writeFile(path, bytes);
    const auto big = SessionTitle::read(path, AgentKind::claudeCode, 100, 52);
    EXPECT_EQ(big.title, QString("head prompt"));
}

// A pipe with a transcript's name and no writer: read at once, nothing found.
TEST(SessionTitle, APipeNamedLikeATranscriptDoesNotBlock)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.jsonl"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] {
        return SessionTitle::read(QFile::decodeName(fifo), AgentKind::claudeCode, 10, 10);
    });
    const bool returned = reading.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!returned) {
        // Let the blocked open through so the test can end.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_TRUE(returned) << "the read waited for a writer";
    EXPECT_EQ(reading.get(), SessionTitle::Meta{});
}

TEST(TerminalScripting, DevicesStylesScripts)
{
    EXPECT_EQ(TerminalScripting::device("ttys004"), QString("/dev/ttys004"));
    EXPECT_EQ(TerminalScripting::device("/dev/ttys004"), QString("/dev/ttys004"));
    EXPECT_EQ(TerminalScripting::device("pts/3"), QString("/dev/pts/3"));
    EXPECT_EQ(TerminalScripting::device("/dev/pts/12"), QString("/dev/pts/12"));
    for (const char *bad : {"ttys00412", "tty1", "pts/", "pts/1/2", "pts/1\n", "/dev/pts/1 ", "pts/../../etc", "ttys1\"; x"})
        EXPECT_FALSE(TerminalScripting::device(bad)) << bad;

    const QString both = "<dictionary><class name=\"tab\"><property name=\"tty\"/></class>"
                         "<class name=\"session\"><property name=\"tty\"/></class></dictionary>";
    EXPECT_EQ(TerminalScripting::style(both), TerminalScripting::Style::sessions);
    EXPECT_EQ(TerminalScripting::style("<class name=\"tab\"><property name=\"tty\"/></class>"), TerminalScripting::Style::tabs);
    EXPECT_FALSE(TerminalScripting::style("<class name=\"tab\"><property name=\"name\"/></class><class name=\"x\">"
                                          "<property name=\"tty\"/></class>"));
    EXPECT_EQ(TerminalScripting::timeout(true), 5);
    EXPECT_EQ(TerminalScripting::timeout(false), 60);

    const auto script = TerminalScripting::script(TerminalScripting::Style::tabs, "com.apple.Terminal", "ttys001", 5);
    ASSERT_TRUE(script);
    const QStringList lines = script->split('\n');
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines.at(0), "with timeout of 5 seconds");
    EXPECT_EQ(lines.at(1), "    tell application id \"com.apple.Terminal\"");
    EXPECT_EQ(lines.at(4), "                if tty of t is \"/dev/ttys001\" then");
    EXPECT_EQ(lines.at(17), "error \"not found\" number 1");
    EXPECT_EQ(TerminalScripting::script(TerminalScripting::Style::sessions, "com.googlecode.iterm2", "ttys001", 60)->split('\n').size(), 21);
    EXPECT_FALSE(TerminalScripting::script(TerminalScripting::Style::tabs, "com.example.Term", "ttys001", 5));
    EXPECT_FALSE(TerminalScripting::script(TerminalScripting::Style::tabs, "com.apple.Terminal", "ttys1\"", 5));
}

TEST(Tmux, PanesClientsArgs)
{
    const QString panes = "/dev/pts/1 %1 main\n/dev/pts/2 3 bad\n/dev/pts/2 %7 my work session\n/dev/pts/2 %9 later\n";
    EXPECT_EQ(Tmux::pane("pts/2", panes), (Tmux::Pane{"%7", "my work session"}));
    EXPECT_FALSE(Tmux::pane("pts/5", panes));
    EXPECT_FALSE(Tmux::pane("evil", panes));
    const QString clients = "/dev/pts/8 other\n/dev/pts/9 my work session\n";
    EXPECT_EQ(Tmux::client("my work session", clients), QString("/dev/pts/9"));
    EXPECT_EQ(Tmux::client("absent", clients), QString("/dev/pts/8"));
    EXPECT_FALSE(Tmux::client("x", ""));
    EXPECT_EQ(Tmux::focusArgs({"%7", "s"}, "/dev/pts/9"),
              (QStringList{"select-window", "-t", "%7", ";", "select-pane", "-t", "%7", ";", "switch-client", "-c",
                           "/dev/pts/9", "-t", "%7"}));
}
