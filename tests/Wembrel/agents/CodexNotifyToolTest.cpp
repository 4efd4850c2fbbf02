#include "Wembrel/agents/AgentAskCenter.h"

#include "WembrelCore/agents/AgentAskSocket.h"
#include "WembrelCore/integrations/AppPresence.h"
#include "WembrelCore/integrations/KnownPaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

int codexNotifyToolMode(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// What Codex passes as its last word when a turn completes.
const QByteArray codexNotifyToolTurn =
    R"({"type":"agent-turn-complete","turn-id":"7","cwd":"/home/ada/My Proj!","last-assistant-message":"Done."})";

// The real tool, started as Codex starts it, in its own home.
struct CodexNotifyToolRun {
    QProcess process;
    qint64 pid = 0;
    qint64 startedAt = 0;

    CodexNotifyToolRun(const QString &home, const QStringList &words)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.remove("XDG_DATA_HOME");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startedAt = QDateTime::currentSecsSinceEpoch();
        process.start(QStringLiteral(QUENDLE_STATUSLINE_BINARY), QStringList{u"codex-notify"_s} + words);
        process.waitForStarted();
        pid = process.processId();
        process.closeWriteChannel();
    }

    // The exit status, or -1 when it never ended.
    int finish()
    {
        QDeadlineTimer deadline(20000);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                   ? process.exitCode()
                   : -1;
    }
};

class CodexNotifyToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = dir.path();
        qunsetenv("XDG_DATA_HOME"); // the paths below must be the tool's
        inbox = KnownPaths::inbox(home);
        socket = AgentAskSocket::path(home);
        // A forwarded command that records the argument vector it was given, NUL-separated.
        script = home + u"/record argv.sh"_s;
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" > \"$(dirname \"$0\")/argv.out\"\n");
        file.close();
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    QStringList inboxNames() const
    {
        return QDir(inbox).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QByteArray recordedArgv() const
    {
        QFile file(home + u"/argv.out"_s);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray joined(const QStringList &words)
    {
        QByteArray out;
        for (const QString &word : words)
            out += word.toUtf8() + '\0';
        return out;
    }

    QTemporaryDir dir;
    QString home;
    QString inbox;
    QString socket;
    QString script;
};

} // namespace

TEST_F(CodexNotifyToolTest, WhileTheAppListensTheTurnLandsInTheInboxThenTheUsersCommandRuns)
{
    AgentAskCenter center;
    center.start(socket);
    ASSERT_TRUE(center.listening());

    const QStringList forwarded{script, u"two words"_s, u"it's \"quoted\" $HOME `id` \\n"_s, u""_s};
    CodexNotifyToolRun tool(home, forwarded + QStringList{QString::fromUtf8(codexNotifyToolTurn)});
    EXPECT_EQ(tool.finish(), 0);
    const qint64 endedAt = QDateTime::currentSecsSinceEpoch();

    const QStringList names = inboxNames();
    ASSERT_EQ(names.size(), 1) << names.join(u' ').toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression(u"^codex-([0-9]+)-([0-9]+)\\.json$"_s).match(names.first());
    ASSERT_TRUE(match.hasMatch()) << names.first().toStdString();
    EXPECT_EQ(match.captured(1).toLongLong(), tool.pid);
    EXPECT_GE(match.captured(2).toLongLong(), tool.startedAt);
    EXPECT_LE(match.captured(2).toLongLong(), endedAt);
    const QString file = inbox + u"/"_s + names.first();
    EXPECT_EQ(codexNotifyToolMode(file), 0600);
    EXPECT_EQ(codexNotifyToolMode(inbox), 0700);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray(R"({"agent":"codex","event":"stop","project":"My Proj"})"));

    // The user's notifier got every word as it was, the JSON last, no shell in between.
    EXPECT_EQ(recordedArgv(), joined(forwarded + QStringList{QString::fromUtf8(codexNotifyToolTurn)}));
    // The check's connection sent nothing and left nothing waiting.
    QCoreApplication::processEvents();
    EXPECT_TRUE(center.pending().isEmpty());
}

TEST_F(CodexNotifyToolTest, WithTheAppGoneOnlyTheUsersCommandRuns)
{
    // A socket file nobody listens on any more: the app is not running.
    QDir().mkpath(QFileInfo(socket).absolutePath());
    const int fd = AgentAskSocket::listen(socket).value_or(-1);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(socket));
    EXPECT_FALSE(AppPresence::running(home));

    CodexNotifyToolRun tool(home, {script, QString::fromUtf8(codexNotifyToolTurn)});
    EXPECT_EQ(tool.finish(), 0);
    EXPECT_TRUE(inboxNames().isEmpty());
    EXPECT_EQ(recordedArgv(), joined({script, QString::fromUtf8(codexNotifyToolTurn)}));
}

TEST_F(CodexNotifyToolTest, EdgesOfTheCommandLine)
{
    AgentAskCenter center;
    center.start(socket);
    ASSERT_TRUE(center.listening());

    // No words at all: nothing written, nothing run.
    CodexNotifyToolRun bare(home, {});
    EXPECT_EQ(bare.finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(inbox));

    // Only the JSON: the file and nothing else.
    CodexNotifyToolRun alone(home, {QString::fromUtf8(codexNotifyToolTurn)});
    EXPECT_EQ(alone.finish(), 0);
    EXPECT_EQ(inboxNames().size(), 1);

    // A forwarded command that cannot start: 127, after the file was written.
    QDir(inbox).removeRecursively();
    CodexNotifyToolRun missing(home, {home + u"/no such notifier"_s, QString::fromUtf8(codexNotifyToolTurn)});
    EXPECT_EQ(missing.finish(), 127);
    EXPECT_EQ(inboxNames().size(), 1);

    // Another kind of notification: no file, the command still gets it.
    QDir(inbox).removeRecursively();
    CodexNotifyToolRun other(home, {script, u"{\"type\":\"approval-requested\"}"_s});
    EXPECT_EQ(other.finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(inbox));
    EXPECT_EQ(recordedArgv(), joined({script, u"{\"type\":\"approval-requested\"}"_s}));
}

TEST(AppPresenceTest, ProcessCheckNamesWholeProcessNamesOnly)
{
    // This test program runs under its own name; a prefix of it is no match.
    EXPECT_TRUE(AppPresence::processRunning("WembrelTests"));
    EXPECT_FALSE(AppPresence::processRunning("WembrelTest"));
}

} // namespace quendle
