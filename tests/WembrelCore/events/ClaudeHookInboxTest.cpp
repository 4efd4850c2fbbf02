#include "WembrelCore/events/ClaudeHookInbox.h"

#include "TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quendle;

namespace {

QByteArray hookFile(const QJsonObject &fields)
{
    QJsonObject object{{"agent", "claude"}, {"project", "shop"}, {"event", "stop"}};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.value().isNull())
            object.remove(it.key());
        else
            object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(ClaudeHookInboxTest, NamesAndFolder)
{
    EXPECT_TRUE(ClaudeHookInbox::isInboxFile("claude-1-2.json"));
    for (const char *name : {"claude-1-2.json.tmp", "claude--2.json", "cmd-1-2.json", ".claude-1-2.json.tmp",
                             "claude-1-2.JSON", "claude-a-2.json"})
        EXPECT_FALSE(ClaudeHookInbox::isInboxFile(name)) << name;
    EXPECT_TRUE(ClaudeHookInbox::isCommandFile("cmd-3-4.json"));
    EXPECT_TRUE(ClaudeHookInbox::isCodexFile("codex-5-6.json"));
    EXPECT_EQ(ClaudeHookInbox::directory("/home/u/.local/share", "Quendle"), "/home/u/.local/share/Quendle/inbox");
}

TEST(ClaudeHookInboxTest, BoundedReadRefusesWhatIsNotASmallRegularFile)
{
    QTemporaryDir dir;
    const QString exact = dir.filePath("claude-1-1.json");
    writeFile(exact, QByteArray(1024, 'x'));
    EXPECT_EQ(ClaudeHookInbox::readFile(exact, 1024)->size(), 1024);
    const QString big = dir.filePath("claude-1-2.json");
    writeFile(big, QByteArray(1025, 'x'));
    EXPECT_FALSE(ClaudeHookInbox::readFile(big, 1024));
    EXPECT_FALSE(ClaudeHookInbox::parse(QByteArray(1025, ' ')));

    const QString link = dir.filePath("claude-1-3.json");
    ASSERT_EQ(::symlink(QFile::encodeName(exact).constData(), QFile::encodeName(link).constData()), 0);
    EXPECT_FALSE(ClaudeHookInbox::readFile(link, 1024)) << "a link is never followed";
    const QString fifo = dir.filePath("claude-1-4.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(ClaudeHookInbox::readFile(fifo, 1024)) << "a FIFO without a writer must not block";
    ASSERT_TRUE(QDir(dir.path()).mkdir("claude-1-5.json"));
    EXPECT_FALSE(ClaudeHookInbox::readFile(dir.filePath("claude-1-5.json"), 1024));
    EXPECT_FALSE(ClaudeHookInbox::readFile(dir.filePath("missing.json"), 1024));
}

TEST(ClaudeHookInboxTest, ParsersOfAClaudeFile)
{
    using Kind = ClaudeHookEvent::Kind;
    EXPECT_EQ(ClaudeHookInbox::parseEvent(hookFile({})), (ClaudeHookEvent{Kind::stop, "shop"}));
    EXPECT_EQ(ClaudeHookInbox::parseEvent(hookFile({{"event", QJsonValue()}})), (ClaudeHookEvent{Kind::needsInput, "shop"}));
    EXPECT_EQ(ClaudeHookInbox::parseEvent(hookFile({{"event", "start"}})), (ClaudeHookEvent{Kind::start, "shop"}));
    EXPECT_FALSE(ClaudeHookInbox::parseEvent(hookFile({{"event", "resume"}})));
    for (const QByteArray &bad : {hookFile({{"agent", "codex"}}), hookFile({{"agent", QJsonValue()}}),
                                  hookFile({{"agent", 1}}), QByteArray("[]"), QByteArray("{\"agent\":\"claude\""),
                                  QByteArray()}) {
        EXPECT_FALSE(ClaudeHookInbox::parse(bad)) << bad.toStdString();
        EXPECT_FALSE(ClaudeHookInbox::parseEvent(bad));
        EXPECT_FALSE(ClaudeHookInbox::parseSession(bad));
        EXPECT_FALSE(ClaudeHookInbox::parseTTY(bad));
        EXPECT_FALSE(ClaudeHookInbox::parseApp(bad));
    }
    EXPECT_EQ(ClaudeHookInbox::parse(hookFile({{"project", QString::fromUtf8("a\"b/c d_e-f.g\U0001F600")}})),
              "abc d_e-f.g");
    EXPECT_EQ(ClaudeHookInbox::parse(hookFile({{"project", QJsonValue()}})), "");
    EXPECT_EQ(ClaudeHookInbox::parse(hookFile({{"project", QString(100, 'p')}}))->size(), 80);

    EXPECT_EQ(ClaudeHookInbox::parseSession(hookFile({{"session", "abc-123"}})), "abc-123");
    EXPECT_FALSE(ClaudeHookInbox::parseSession(hookFile({{"session", QString(65, 'a')}})));
    EXPECT_FALSE(ClaudeHookInbox::parseSession(hookFile({{"session", "a_b"}})));
    EXPECT_FALSE(ClaudeHookInbox::parseSession(hookFile({{"session", ""}})));

    const std::pair<const char *, bool> ttys[] = {
        {"/dev/ttys012", true}, {"ttys012", true}, {"ttys12345", false}, {"console", false},
        {"pts/3", true},        {"/dev/pts/17", true}, {"pts/3x", false}, {"xpts/3", false}, {"pts/", false},
    };
    for (const auto &[tty, ok] : ttys) {
        const auto got = ClaudeHookInbox::parseTTY(hookFile({{"tty", tty}}));
        EXPECT_EQ(got, ok ? std::optional<QString>(tty) : std::nullopt) << tty;
    }

    EXPECT_EQ(ClaudeHookInbox::parseApp(hookFile({{"app", "com.googlecode.iterm2"}})), "com.googlecode.iterm2");
    EXPECT_EQ(ClaudeHookInbox::parseApp(hookFile({{"app", "com.evil.app"}, {"term", "iTerm.app"}})),
              "com.googlecode.iterm2");
    EXPECT_FALSE(ClaudeHookInbox::parseApp(hookFile({})));
}

TEST(ClaudeHookInboxTest, PassReadsAtMostFiftyNamesAndDeletesWhatMatches)
{
    QTemporaryDir dir;
    for (int i = 0; i < 60; ++i)
        writeFile(dir.filePath(QStringLiteral("claude-%1-1.json").arg(i)), hookFile({}));
    HookInboxPass first = ClaudeHookInbox::readPass(dir.path());
    EXPECT_EQ(first.claude.size(), 50);
    HookInboxPass second = ClaudeHookInbox::readPass(dir.path());
    EXPECT_EQ(second.claude.size(), 10);

    // Damaged, oversized, linked and odd entries are each skipped, and deleted when named like ours.
    writeFile(dir.filePath("claude-1-1.json"), "{not json");
    writeFile(dir.filePath("claude-1-2.json"), QByteArray(2000, ' '));
    writeFile(dir.filePath("claude-1-3.json"), hookFile({{"session", "s-1"}, {"tty", "pts/4"}}));
    writeFile(dir.filePath("cmd-3-4.json"), "{\"kind\":\"cmd\"}");
    writeFile(dir.filePath("codex-5-6.json"), "{}");
    writeFile(dir.filePath("notes.txt"), "keep");
    ASSERT_EQ(::symlink("/etc/passwd", QFile::encodeName(dir.filePath("claude-1-4.json")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("claude-1-5.json")).constData(), 0600), 0);
    const HookInboxPass pass = ClaudeHookInbox::readPass(dir.path());
    ASSERT_EQ(pass.claude.size(), 1);
    EXPECT_EQ(pass.claude.at(0).session, "s-1");
    EXPECT_EQ(pass.claude.at(0).tty, "pts/4");
    EXPECT_EQ(pass.commands, QList<QByteArray>{"{\"kind\":\"cmd\"}"});
    EXPECT_EQ(pass.codex, QList<QByteArray>{"{}"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"notes.txt"});
    EXPECT_TRUE(QFile::exists("/etc/passwd"));
}

TEST(ClaudeHookInboxTest, DiscardAllLeavesForeignEntries)
{
    QTemporaryDir dir;
    for (const char *name : {"claude-1-2.json", "cmd-3-4.json", "codex-5-6.json", ".claude-1-2.json.tmp", "notes.txt"})
        writeFile(dir.filePath(name), "x");
    ClaudeHookInbox::discardAll(dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{".claude-1-2.json.tmp", "notes.txt"}));
    ClaudeHookInbox::discardAll(dir.filePath("missing"));
}

TEST(ClaudeHookInboxTest, DocumentedCommandTextAndSnippet)
{
    const QString command = ClaudeHookInbox::documentedHookCommand();
    EXPECT_EQ(command.left(34), "{ pgrep -xq Quendle || exit 0; d=\"");
    EXPECT_EQ(command.mid(34, 47), "$HOME/Library/Application Support/Quendle/inbox");
    EXPECT_EQ(command.size(), 34 + 47 + 576 + 12 + 146);
    EXPECT_EQ(ClaudeHookInbox::documentedHookCommand("stop").size(), 34 + 47 + 576 + 4 + 146);
    EXPECT_TRUE(ClaudeHookInbox::hookCommand().contains("Quendle/inbox"));

    // The snippet decodes back to the installed commands exactly.
    const QJsonObject hooks = QJsonDocument::fromJson(ClaudeHookInbox::settingsSnippet().toUtf8()).object()["hooks"].toObject();
    const auto commandOf = [&](const char *hook) {
        return hooks[hook].toArray().at(0).toObject()["hooks"].toArray().at(0).toObject()["command"].toString();
    };
    EXPECT_EQ(commandOf("Notification"), ClaudeHookInbox::hookCommand("notification"));
    EXPECT_EQ(commandOf("Stop"), ClaudeHookInbox::hookCommand("stop"));
    EXPECT_EQ(commandOf("UserPromptSubmit"), ClaudeHookInbox::hookCommand("start"));
}

// The installed command, run by a real shell as the agent would run it, while
// a process named like the app is alive.
TEST(ClaudeHookInboxTest, InstalledCommandWritesAFileTheReaderAccepts)
{
    QTemporaryDir home;
    const QString fakeApp = home.filePath("quendle");
    ASSERT_TRUE(QFile::copy("/bin/sleep", fakeApp));
    QProcess app;
    app.start(fakeApp, {"30"});
    ASSERT_TRUE(app.waitForStarted());

    QProcess hook;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("CLAUDE_PROJECT_DIR", "/work/my \"shop\"; rm -rf $HOME");
    env.insert("TERM_PROGRAM", "WezTerm");
    hook.setProcessEnvironment(env);
    hook.start("/bin/sh", {"-c", ClaudeHookInbox::hookCommand("stop")});
    ASSERT_TRUE(hook.waitForStarted());
    hook.write(R"({"session_id": "abc-123", "hook_event_name": "Stop"})");
    hook.closeWriteChannel();
    ASSERT_TRUE(hook.waitForFinished(10000));
    app.kill();
    app.waitForFinished();
    EXPECT_EQ(hook.exitCode(), 0);

    const QString inbox = home.filePath("data/Quendle/inbox");
    EXPECT_EQ(fileMode(inbox), 0700u);
    const QStringList files = QDir(inbox).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(files.size(), 1) << files.join(',').toStdString();
    EXPECT_TRUE(ClaudeHookInbox::isInboxFile(files.at(0)));
    const HookInboxPass pass = ClaudeHookInbox::readPass(inbox);
    ASSERT_EQ(pass.claude.size(), 1);
    EXPECT_EQ(pass.claude.at(0).event, (ClaudeHookEvent{ClaudeHookEvent::Kind::stop, "my shop rm -rf HOME"}));
    EXPECT_EQ(pass.claude.at(0).session, "abc-123");
    EXPECT_EQ(pass.claude.at(0).app, "com.github.wez.wezterm");
    EXPECT_TRUE(QDir(inbox).isEmpty());
}
