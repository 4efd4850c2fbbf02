#include "WembrelCore/runtime/DetachedLaunch.h"

#include "WembrelCore/process/ExecutableLocator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

using namespace quendle;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits (generously: the machine may be busy) until the log holds `marker`.
bool waitForLog(const QString &path, const QByteArray &marker)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (readAll(path).contains(marker))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(DetachedLaunchTest, ChildOutlivesItsParentWithOnlyTheStandardDescriptors)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("web-3000.log");
    RestartPlan plan;
    plan.executable = "/bin/sh";
    plan.arguments = { "-c",
        "ls /proc/$$/fd; readlink /proc/$$/fd/0; read x; echo \"read=$? PATH=$PATH\"; "
        "echo ready; exec sleep 120" };
    plan.directory = dir.path();
    plan.environment = QHash<QString, QString> { { "TOKEN", "secret-value" } };

    // The launch happens in a process of its own that exits right away.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const mode_t oldMask = ::umask(0);
    const pid_t parent = ::fork();
    if (parent == 0) {
        const auto started = DetachedLaunch::start(plan, log);
        const qint32 pid = std::holds_alternative<qint32>(started) ? std::get<qint32>(started) : -1;
        (void)!::write(fds[1], &pid, sizeof pid);
        ::_exit(0);
    }
    ::umask(oldMask);
    qint32 child = -1;
    ASSERT_EQ(::read(fds[0], &child, sizeof child), ssize_t(sizeof child));
    ::close(fds[0]);
    ::close(fds[1]);
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(parent, &status, 0);

    ASSERT_TRUE(waitForLog(log, "ready\n"));
    EXPECT_EQ(::kill(child, 0), 0) << "the server died with its parent";
    EXPECT_EQ(::getsid(child), child);
    const QByteArray output = readAll(log);
    EXPECT_TRUE(output.startsWith("0\n1\n2\n/dev/null\nread=1 PATH=" + ExecutableLocator::searchPathVariable() + "\n"))
        << output.toStdString();
    EXPECT_FALSE(output.contains("secret-value"));
    struct stat info { };
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::kill(child, SIGKILL);
}

TEST(DetachedLaunchTest, FailuresAreReportedBeforeAnythingRuns)
{
    QTemporaryDir dir;
    using Kind = DetachedLaunch::Failure::Kind;
    RestartPlan plan;
    plan.executable = "sh";
    plan.directory = dir.path();
    EXPECT_EQ(std::get<DetachedLaunch::Failure>(DetachedLaunch::start(plan, dir.filePath("a.log"))).kind,
        Kind::invalidExecutable);
    plan.executable = "/bin/true";
    EXPECT_EQ(std::get<DetachedLaunch::Failure>(DetachedLaunch::start(plan, dir.filePath("no/such/a.log"))),
        (DetachedLaunch::Failure { Kind::logFile, ENOENT }));
    // A link at the log's place is never followed.
    writeBytes(dir.filePath("target"), "keep");
    QFile::link(dir.filePath("target"), dir.filePath("link.log"));
    EXPECT_EQ(
        std::get<DetachedLaunch::Failure>(DetachedLaunch::start(plan, dir.filePath("link.log"))).kind, Kind::logFile);
    EXPECT_EQ(readAll(dir.filePath("target")), "keep");
    plan.directory = dir.filePath("gone");
    EXPECT_EQ(
        std::get<DetachedLaunch::Failure>(DetachedLaunch::start(plan, dir.filePath("b.log"))).kind, Kind::spawnFailed);
}

TEST(DetachedLaunchTest, LogNames)
{
    const QList<std::pair<std::optional<QString>, QString>> cases {
        { std::nullopt, "server-3000.log" },
        { "..--.", "server-3000.log" },
        { "my app/web", "my-app-web-3000.log" },
        { QString(80, 'a'), QString(60, 'a') + "-3000.log" },
        { QString::fromUtf8("café_ウェブ.v2"), QString::fromUtf8("café_ウェブ.v2-3000.log") },
        { "../../etc", "etc-3000.log" },
    };
    for (const auto &[project, name] : cases)
        EXPECT_EQ(RuntimeLogs::fileName(project, 3000), name) << project.value_or("none").toStdString();
}

TEST(DetachedLaunchTest, TrimKeepsWholeLinesOfTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.log");
    writeBytes(path, QByteArray(20, 'x'));
    EXPECT_FALSE(RuntimeLogs::trim(path, 20, 10));
    writeBytes(path, "first line\nsecond\nthird\n");
    EXPECT_TRUE(RuntimeLogs::trim(path, 20, 10)); // last 10: "ond\nthird\n"
    EXPECT_EQ(readAll(path), "third\n");
    writeBytes(path, QByteArray(30, 'y'));
    EXPECT_TRUE(RuntimeLogs::trim(path, 20, 10));
    EXPECT_EQ(readAll(path), QByteArray(10, 'y'));

    QFile::link(path, dir.filePath("link.log"));
    for (const char *name : { "link.log", "missing.log", "." })
        EXPECT_FALSE(RuntimeLogs::trim(dir.filePath(name), 1, 1)) << name;
}

TEST(DetachedLaunchTest, SweepAndExpiry)
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    const auto age = [&](const QString &name, qint64 seconds) {
        writeBytes(dir.filePath(name), "x");
        const utimbuf times { time_t(now.toSecsSinceEpoch() - seconds), time_t(now.toSecsSinceEpoch() - seconds) };
        ::utime(QFile::encodeName(dir.filePath(name)).constData(), &times);
    };
    age("old.log", 100000);
    age("live.log", 100000);
    age("old.log.tmp", 100000);
    age("old.txt", 100000);
    age("edge.log", 86400);
    QDir(dir.path()).mkdir("folder.log");
    QStringList deleted = RuntimeLogs::sweep(dir.path(), { dir.filePath("live.log") }, now, 86400);
    deleted.sort();
    EXPECT_EQ(deleted, (QStringList { dir.filePath("old.log"), dir.filePath("old.log.tmp") }));
    EXPECT_TRUE(QFile::exists(dir.filePath("edge.log")));
    EXPECT_TRUE(QFile::exists(dir.filePath("old.txt")));

    const QHash<QString, QDateTime> gone { { "/b.log", now.addSecs(-600) }, { "/a.log", now.addSecs(-700) },
        { "/c.log", now.addSecs(-599) }, { "/live.log", now.addSecs(-9000) } };
    EXPECT_EQ(RuntimeLogs::expired(gone, { "/live.log" }, now), (QStringList { "/a.log", "/b.log" }));
}

TEST(DetachedLaunchTest, TailGivesTheLastWholeLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.log");
    writeBytes(path, "one\n\ntwo\nthree\n");
    EXPECT_EQ(RuntimeLogs::tail(path, 10), (RuntimeLogs::Tail { { "one", "", "two", "three" }, 15 }));
    EXPECT_EQ(RuntimeLogs::tail(path, 2).lines, (QStringList { "two", "three" }));

    // Past the window, the cut first line is dropped.
    QByteArray big = "cut-me " + QByteArray(RuntimeLogs::tailWindow, 'z') + "\nlast";
    writeBytes(path, big);
    const auto t = RuntimeLogs::tail(path, 5);
    EXPECT_EQ(t.lines, (QStringList { "last" }));
    EXPECT_EQ(t.offset, big.size());
    EXPECT_EQ(RuntimeLogs::tail(dir.filePath("missing.log"), 5), RuntimeLogs::Tail {});
}
