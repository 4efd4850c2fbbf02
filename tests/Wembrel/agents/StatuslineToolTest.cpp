#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/StatuslineHelper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quendle {

namespace {

template <class F> bool statuslineToolSpin(F done)
{
    QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

int statuslineToolMode(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// What the coding agent writes on a status update, with limits that reset an hour and a day from now.
QByteArray statuslineToolInput(double h5, double d7)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return QJsonDocument(
               QJsonObject{{"session_id", "3f1c2a"},
                           {"model", QJsonObject{{"id", "model-large"}, {"display_name", "Large"}}},
                           {"workspace", QJsonObject{{"current_dir", "/home/a/proj"}, {"project_dir", "/home/a/proj"}}},
                           {"rate_limits",
                            QJsonObject{{"five_hour", QJsonObject{{"used_percentage", h5}, {"resets_at", now + 3600}}},
                                        {"seven_day", QJsonObject{{"used_percentage", d7}, {"resets_at", now + 86400}}}}}})
        .toJson(QJsonDocument::Compact);
}

// The real tool in status-line mode, as the agent starts it, in its own home.
struct StatuslineToolRun {
    QProcess process;

    StatuslineToolRun(const QString &home, const QStringList &words, const QByteArray &input)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.remove("CLAUDE_CONFIG_DIR");
        env.remove("XDG_DATA_HOME");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUENDLE_STATUSLINE_BINARY), words);
        process.waitForStarted();
        process.write(input);
        process.closeWriteChannel();
    }

    bool finished()
    {
        return statuslineToolSpin([this] { return process.state() == QProcess::NotRunning; });
    }
};

// Gone, or a zombie nobody has reaped yet: either way it runs no more.
bool statuslineToolAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

class StatuslineToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = dir.path();
        qunsetenv("XDG_DATA_HOME"); // statusFile must name the folder the tool uses
    }

    QTemporaryDir dir;
    QString home;
};

} // namespace

TEST_F(StatuslineToolTest, RecordsTheLimitsAndPrintsTheLine)
{
    StatuslineToolRun tool(home, {}, statuslineToolInput(42.4, 9.6));
    ASSERT_TRUE(tool.finished());
    EXPECT_EQ(tool.process.exitCode(), 0);
    EXPECT_EQ(tool.process.readAllStandardOutput(), QByteArray("5h 42% \xC2\xB7 7d 10%\n"));

    const QString file = StatuslineHelper::statusFile(home);
    EXPECT_TRUE(file.startsWith(home + "/.local/share/") && file.endsWith("/status/claude.json")) << file.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(statuslineToolMode(file), 0600);
    EXPECT_EQ(statuslineToolMode(QFileInfo(file).absolutePath()), 0700);
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(stored.readAll()).object();
    EXPECT_FALSE(record.isEmpty());

    // Not the agent's JSON: nothing printed, the stored record kept, still status 0.
    StatuslineToolRun garbage(home, {"anything"}, "not json");
    ASSERT_TRUE(garbage.finished());
    EXPECT_EQ(garbage.process.exitCode(), 0);
    EXPECT_TRUE(garbage.process.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(StatuslineToolTest, WrapPassesOnTheUsersLineAndStatus)
{
    // One input: a second call could fall in the next second and stamp other reset times.
    const QByteArray input = statuslineToolInput(5, 1);
    StatuslineToolRun tool(home, {"--wrap", "printf 'mine: '; cat; exit 3"}, input);
    ASSERT_TRUE(tool.finished());
    EXPECT_EQ(tool.process.exitCode(), 3);
    EXPECT_EQ(tool.process.readAllStandardOutput(), "mine: " + input);
    EXPECT_TRUE(QFileInfo::exists(StatuslineHelper::statusFile(home)));
}

TEST_F(StatuslineToolTest, WrapPastTheLimitLeavesNoProcessBehind)
{
    // The grandchild is the subshell's child: the wrapped shell never sees it.
    const QString pidFile = home + "/grandchild.pid";
    const QString command =
        QStringLiteral("(sleep 60 & echo $! > '%1'; wait); sleep 60").arg(pidFile);
    StatuslineToolRun tool(home, {"--wrap", command}, statuslineToolInput(5, 1));
    ASSERT_TRUE(tool.finished());
    const int code = tool.process.exitCode();
    EXPECT_TRUE(code == 128 + 15 || code == 128 + 9) << code;

    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bool numeric = false;
    const qint64 grandchild = file.readAll().trimmed().toLongLong(&numeric);
    ASSERT_TRUE(numeric && grandchild > 0);
    EXPECT_TRUE(statuslineToolSpin([&] { return !statuslineToolAlive(grandchild); }))
        << "grandchild " << grandchild << " still runs";
}

TEST_F(StatuslineToolTest, HelpPrintsTheUsage)
{
    StatuslineToolRun tool(home, {"--help"}, {});
    ASSERT_TRUE(tool.finished());
    EXPECT_EQ(tool.process.exitCode(), 0);
    EXPECT_TRUE(tool.process.readAllStandardOutput().startsWith("Usage: wembrel-statusline"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(StatuslineHelper::statusFile(home)).absolutePath()));
}

TEST_F(StatuslineToolTest, ALoginBeyondASCIIIsFiledByTheFullTool)
{
    // Lower-casing this address needs Unicode tables: the lean tool hands the
    // run, input and all, to the core tool beside it.
    QFile config(home + "/.claude.json");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"oauthAccount":{"emailAddress":"\u00c9lise@x.io"}})");
    config.close();
    StatuslineToolRun tool(home, {}, statuslineToolInput(42.4, 9.6));
    ASSERT_TRUE(tool.finished());
    EXPECT_EQ(tool.process.exitCode(), 0);
    EXPECT_EQ(tool.process.readAllStandardOutput(), QByteArray("5h 42% \xC2\xB7 7d 10%\n"));
    const QString key = ClaudeAccounts::shortHash(QStringLiteral("\u00e9lise@x.io"));
    const QString file = QFileInfo(StatuslineHelper::statusFile(home)).absolutePath() + "/claude." + key + ".json";
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        QJsonDocument::fromJson(stored.readAll()).object().value("l").toString(), QStringLiteral("\u00c9lise@x.io"));
}

} // namespace quendle
