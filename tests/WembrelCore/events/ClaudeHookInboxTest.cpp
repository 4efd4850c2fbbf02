#include "WembrelCore/events/ClaudeHookInbox.h"

#include "TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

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

TEST(ClaudeHookInboxTest, PassReadsAtMostFiftyFilesAndDeletesWhatMatches)
{
    const QStringList prefixes { "claude-", "cmd-", "codex-" };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QTemporaryDir dir;
    for (int i = 0; i < 60; ++i)
        writeFile(dir.filePath(QStringLiteral("claude-%1-1.json").arg(i)), hookFile({}));
    EXPECT_EQ(ClaudeHookInbox::readPass(dir.path(), prefixes, now).size(), 50);
    EXPECT_EQ(ClaudeHookInbox::readPass(dir.path(), prefixes, now).size(), 10);

    // Damaged, oversized, linked and odd entries are each skipped, and deleted when named like ours.
    writeFile(dir.filePath("claude-1-1.json"), "{not json");
    writeFile(dir.filePath("claude-1-2.json"), QByteArray(2000, ' '));
    writeFile(dir.filePath("claude-1-3.json"), hookFile({{"session", "s-1"}, {"tty", "pts/4"}}));
    writeFile(dir.filePath("cmd-3-4.json"), "{\"kind\":\"cmd\"}");
    writeFile(dir.filePath("codex-5-6.json"), "{}");
    writeFile(dir.filePath("notes.txt"), "keep");
    writeFile(dir.filePath("other-7-8.json"), "{}");
    ASSERT_EQ(::symlink("/etc/passwd", QFile::encodeName(dir.filePath("claude-1-4.json")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("claude-1-5.json")).constData(), 0600), 0);
    QList<InboxFile> files = ClaudeHookInbox::readPass(dir.path(), prefixes, now);
    std::sort(files.begin(), files.end(), [](const InboxFile &a, const InboxFile &b) { return a.bytes < b.bytes; });
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(files.at(0).prefix, "claude-");
    const auto item = ClaudeHookInbox::parseItem(files.at(0).bytes);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->session, "s-1");
    EXPECT_EQ(item->tty, "pts/4");
    EXPECT_EQ(files.at(1), (InboxFile { "cmd-", "{\"kind\":\"cmd\"}" }));
    EXPECT_EQ(files.at(2), (InboxFile { "claude-", "{not json" }));
    EXPECT_FALSE(ClaudeHookInbox::parseItem(files.at(2).bytes));
    EXPECT_EQ(files.at(3), (InboxFile { "codex-", "{}" }));
    // Young entries of no registered kind stay for now.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { "notes.txt", "other-7-8.json" }));
    EXPECT_TRUE(QFile::exists("/etc/passwd"));
    EXPECT_TRUE(ClaudeHookInbox::readPass(dir.filePath("missing"), prefixes, now).isEmpty());
}

// Entries nobody removes once held the first fifty names of the listing, so
// new files behind them were never read.
TEST(ClaudeHookInboxTest, LeftoversNeverHoldTheWindowAndGoOnceOld)
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto age = [&](const QString &name, qint64 seconds) {
        const timespec when { time_t(now.toSecsSinceEpoch() - seconds), 0 };
        const timespec times[2] = { when, when };
        ASSERT_EQ(
            ::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    QStringList leftovers;
    for (int i = 0; i < 25; ++i) {
        leftovers << QStringLiteral(".claude-%1-1700000000.json.tmp").arg(100 + i);
        writeFile(dir.filePath(leftovers.last()), hookFile({}));
    }
    for (int i = 0; i < 18; ++i) {
        leftovers << QStringLiteral("claude-%1-1.json").arg(200 + i);
        writeFile(dir.filePath(leftovers.last() + "/inside"), "x");
    }
    for (int i = 0; i < 18; ++i) {
        leftovers << QStringLiteral("stray-%1.txt").arg(i);
        writeFile(dir.filePath(leftovers.last()), "x");
    }
    for (const QString &name : leftovers)
        age(name, ClaudeHookInbox::leftoverSeconds + 60);
    writeFile(dir.filePath(".claude-99-1.json.tmp"), "{}");
    age(".claude-99-1.json.tmp", ClaudeHookInbox::leftoverSeconds - 60);
    writeFile(dir.filePath("claude-300-1.json/inside"), "x");
    for (int i = 0; i < 20; ++i)
        writeFile(
            dir.filePath(QStringLiteral("claude-%1-2.json").arg(i)), hookFile({ { "project", QString::number(i) } }));

    const QStringList prefixes { ClaudeHookInbox::claudePrefix };
    QStringList read;
    for (int pass = 0; pass < 3; ++pass) {
        for (const InboxFile &file : ClaudeHookInbox::readPass(dir.path(), prefixes, now))
            read << *ClaudeHookInbox::parse(file.bytes);
    }
    read.sort();
    QStringList expected;
    for (int i = 0; i < 20; ++i)
        expected << QString::number(i);
    expected.sort();
    EXPECT_EQ(read, expected);
    // The young temporary and the young folder may still be in use.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { ".claude-99-1.json.tmp", "claude-300-1.json" }));
}

TEST(ClaudeHookInboxTest, DiscardAllLeavesForeignEntries)
{
    QTemporaryDir dir;
    for (const char *name : {"claude-1-2.json", "cmd-3-4.json", "codex-5-6.json", ".claude-1-2.json.tmp", "notes.txt"})
        writeFile(dir.filePath(name), "x");
    ClaudeHookInbox::discardAll(dir.path(), { "claude-", "cmd-" });
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList { ".claude-1-2.json.tmp", "codex-5-6.json", "notes.txt" }));
    ClaudeHookInbox::discardAll(dir.filePath("missing"), { "claude-" });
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
    const QList<InboxFile> pass = ClaudeHookInbox::readPass(inbox, { "claude-" }, QDateTime::currentDateTimeUtc());
    ASSERT_EQ(pass.size(), 1);
    const auto item = ClaudeHookInbox::parseItem(pass.at(0).bytes);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->event, (ClaudeHookEvent { ClaudeHookEvent::Kind::stop, "my shop rm -rf HOME" }));
    EXPECT_EQ(item->session, "abc-123");
    EXPECT_EQ(item->app, "com.github.wez.wezterm");
    EXPECT_TRUE(QDir(inbox).isEmpty());
}
