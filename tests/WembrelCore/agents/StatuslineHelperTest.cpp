#include "WembrelCore/agents/BoundedRead.h"
#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/StatuslineHelper.h"
#include "WembrelCore/agents/StatuslineSnippets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quendle;

namespace {

const QDateTime helperNow = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
const qint64 HT = helperNow.toSecsSinceEpoch();

QByteArray statusInput(double h5, std::optional<double> d7 = std::nullopt, qint64 h5Reset = HT + 3600)
{
    QJsonObject limits{{"five_hour", QJsonObject{{"used_percentage", h5}, {"resets_at", h5Reset}}}};
    if (d7)
        limits.insert("seven_day", QJsonObject{{"used_percentage", *d7}, {"resets_at", HT + 86400}});
    return QJsonDocument(QJsonObject{{"rate_limits", limits}}).toJson(QJsonDocument::Compact);
}

QByteArray readAllOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// A temporary home whose data folder is not moved elsewhere by the environment.
class HelperHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("XDG_DATA_HOME");
        m_hadVar = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_HOME");
        home = dir.path();
        single = StatuslineHelper::statusFile(home);
        folder = QFileInfo(single).absolutePath();
    }
    void TearDown() override
    {
        if (m_hadVar)
            qputenv("XDG_DATA_HOME", m_saved);
    }
    StatuslineHelper::Result run(const QByteArray &input, const QDateTime &now, const QStringList &args = {},
                                 const QHash<QString, QString> &env = {})
    {
        return StatuslineHelper::run(input, args, home, now, env);
    }

    QTemporaryDir dir;
    QString home, single, folder;

private:
    QByteArray m_saved;
    bool m_hadVar = false;
};

} // namespace

TEST_F(HelperHome, StoresOnceAMinuteAndPrintsTheLine)
{
    EXPECT_EQ(run(statusInput(42, 10), helperNow).stdoutBytes, QByteArray("5h 42% \xC2\xB7 7d 10%\n"));
    ASSERT_TRUE(QFile::exists(single));
    EXPECT_EQ(modeOf(single), 0600);
    EXPECT_EQ(modeOf(folder), 0700);
    const QByteArray first = readAllOf(single);

    run(statusInput(42, 10), helperNow.addSecs(59)); // same numbers: not rewritten
    EXPECT_EQ(readAllOf(single), first);
    run(statusInput(42, 10), helperNow.addSecs(60));
    EXPECT_NE(readAllOf(single), first);

    QFile::remove(single);
    run(statusInput(42, 10), helperNow.addSecs(61)); // a deleted file comes back at once
    EXPECT_TRUE(QFile::exists(single));

    // Without limits: still a record; the 7-day window is carried over, the line shows it.
    EXPECT_EQ(run("{}", helperNow.addSecs(200)).stdoutBytes, QByteArray("5h 42% \xC2\xB7 7d 10%\n"));
    // Not JSON: nothing touched, nothing printed.
    const QByteArray before = readAllOf(single);
    EXPECT_EQ(run("garbage", helperNow.addSecs(300)), (StatuslineHelper::Result{{}, 0}));
    EXPECT_EQ(readAllOf(single), before);
}

TEST_F(HelperHome, LoginTakesOverTheSingleFile)
{
    QDir().mkpath(home + "/cfg");
    QFile login(home + "/cfg/.claude.json");
    ASSERT_TRUE(login.open(QIODevice::WriteOnly));
    login.write(R"({"oauthAccount":{"emailAddress":"Me@X.io"}})");
    login.close();
    const QHash<QString, QString> env{{"CLAUDE_CONFIG_DIR", home + "/cfg"}};

    run(statusInput(10, 20), helperNow); // no login yet: the single file
    ASSERT_TRUE(QFile::exists(single));
    run(statusInput(15), helperNow.addSecs(30), {}, env);
    const QString accountFile = folder + "/" + ClaudeAccounts::fileName(ClaudeAccounts::shortHash("me@x.io"));
    ASSERT_TRUE(QFile::exists(accountFile));
    EXPECT_FALSE(QFile::exists(single));
    const QJsonObject stored = QJsonDocument::fromJson(readAllOf(accountFile)).object();
    EXPECT_EQ(stored.value("l").toString(), "Me@X.io");
    EXPECT_EQ(stored.value("h5").toObject().value("p").toInt(), 15);
    EXPECT_EQ(stored.value("d7").toObject().value("p").toInt(), 20); // carried over from claude.json
}

TEST_F(HelperHome, OnlyEightSmallAccountFilesAreConsidered)
{
    QDir().mkpath(folder);
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto record = [](qint64 resetIn) {
        return QString::asprintf(R"({"h5":{"p":5,"r":%lld,"t":%lld},"ts":%lld,"v":1})", HT + resetIn, HT, HT).toUtf8();
    };
    // Eight accounts with other windows; the ninth and an oversized one share the new record's windows.
    for (int i = 1; i <= 8; ++i)
        put(QString("claude.a%1.json").arg(i), record(100000 + i * 1000));
    put("claude.a9.json", record(3600));
    put("claude.b.json", record(3600) + QByteArray(4097, ' '));
    const QByteArray ninth = readAllOf(folder + "/claude.a9.json");

    run(statusInput(42), helperNow);
    // Neither counts, so no account can be named: the single file takes the record.
    EXPECT_TRUE(QFile::exists(single));
    EXPECT_EQ(readAllOf(folder + "/claude.a9.json"), ninth);
}

TEST_F(HelperHome, NeverWritesThroughAPlantedLink)
{
    QDir().mkpath(folder);
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim";
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("keep");
    v.close();
    const QString temporary = folder + "/.claude." + QString::number(::getpid()) + ".tmp";
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(temporary).constData()), 0);
    run(statusInput(42), helperNow);
    EXPECT_EQ(readAllOf(victim), QByteArray("keep"));
    EXPECT_TRUE(QFileInfo(single).isFile() && !QFileInfo(single).isSymLink());
}

TEST_F(HelperHome, WrapRunsTheUsersCommandAfterStoring)
{
    const auto result = run(statusInput(42), helperNow, {"--wrap", "cat; exit 3"});
    EXPECT_EQ(result.stdoutBytes, statusInput(42));
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(QFile::exists(single));
    // "--wrap" last: no command, the compact line.
    EXPECT_EQ(run(statusInput(42), helperNow, {"--wrap"}).stdoutBytes, QByteArray("5h 42%\n"));

    const auto slow = StatuslineHelper::runWrapped("echo partial; sleep 10", {}, 0.3);
    EXPECT_EQ(slow.stdoutBytes, QByteArray("partial\n"));
    EXPECT_TRUE(slow.exitCode == 128 + 15 || slow.exitCode == 128 + 9) << slow.exitCode;
}

TEST(StatuslineSnippets, QuotingSurvivesTheShellAndJsonOnce)
{
    EXPECT_EQ(StatuslineSnippets::shellQuote("it's"), "'it'\\''s'");
    EXPECT_EQ(StatuslineSnippets::shellQuote(""), "''");

    const QString helper = "/opt/My Apps/wembrel-statusline";
    const QString existing = R"(bash -c "echo \"$HOME\" it's \\ done")";
    const QString snippet = StatuslineSnippets::wrapper(helper, existing);
    EXPECT_TRUE(snippet.startsWith("{\n  \"statusLine\" : {\n    \"command\" : \"")) << snippet.toStdString();
    const QJsonObject entry = QJsonDocument::fromJson(snippet.toUtf8()).object().value("statusLine").toObject();
    EXPECT_EQ(entry.value("type").toString(), "command");
    const QString command = entry.value("command").toString();
    EXPECT_EQ(command, StatuslineSnippets::shellQuote(helper) + " --wrap " + StatuslineSnippets::shellQuote(existing));

    // The shell reads the quoted text back exactly, "$" and backslashes included.
    const auto echoed =
        StatuslineHelper::runWrapped("printf '%s' " + StatuslineSnippets::shellQuote(existing), {}, 5);
    EXPECT_EQ(QString::fromUtf8(echoed.stdoutBytes), existing);

    const QString plain = StatuslineSnippets::standalone("/a/b");
    EXPECT_TRUE(plain.contains("\"command\" : \"'/a/b'\"")) << plain.toStdString(); // slashes not escaped

    EXPECT_EQ(StatuslineSnippets::normalizeExisting(R"(echo \"hi\")"), std::pair(QString(R"(echo "hi")"), true));
    EXPECT_EQ(StatuslineSnippets::normalizeExisting(R"(echo "hi")"), std::pair(QString(R"(echo "hi")"), false));
    EXPECT_EQ(StatuslineSnippets::normalizeExisting(R"(a\"\q)"), std::pair(QString(R"(a\"\q)"), false));

    EXPECT_EQ(StatuslineSnippets::undo("/home/u", ""),
              QString::fromUtf8("To undo, restore your previous \"statusLine\" entry (or delete it) in "
                                "~/.claude/settings.json \u2014 or use Settings \u203A Integrations, which does it for you."));
    EXPECT_TRUE(StatuslineSnippets::undo("/home/u", "~/alt").contains(" ~/alt/settings.json "));
}

TEST(BoundedRead, StopsAtEndErrorLimitOrTime)
{
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const auto empty = BoundedRead::readAll(null, 100, 5);
    EXPECT_TRUE(empty.data.isEmpty());
    EXPECT_FALSE(empty.timedOut);
    ::close(null);

    QTemporaryDir dir;
    const QString big = dir.path() + "/big";
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000000, 'x'));
    f.close();
    const int fd = ::open(QFile::encodeName(big).constData(), O_RDONLY | O_CLOEXEC);
    const auto capped = BoundedRead::readAll(fd, 100, 5);
    EXPECT_EQ(capped.data.size(), 65536); // the chunk that passed the limit, no more
    EXPECT_FALSE(capped.timedOut);
    ::close(fd);

    const int folderFd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_CLOEXEC);
    const auto failed = BoundedRead::readAll(folderFd, 100, 5); // reading a folder fails at once
    EXPECT_TRUE(failed.data.isEmpty());
    EXPECT_FALSE(failed.timedOut);
    ::close(folderFd);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "0123456789", 10), 10);
    const auto open = BoundedRead::readAll(fds[0], 100, 0.2); // the writer keeps the pipe open
    EXPECT_EQ(open.data, QByteArray("0123456789"));
    EXPECT_TRUE(open.timedOut);
    ::close(fds[1]); // ends the reader thread
    ::close(fds[0]); // ours to close: the reader holds its own copy
}
