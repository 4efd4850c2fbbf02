#include "WembrelCore/process/ProcessInspector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace quendle;

namespace {

void writeProcFile(const QTemporaryDir &root, const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(root.filePath(path)).absolutePath());
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void linkProcFile(const QTemporaryDir &root, const QString &path, const QByteArray &target)
{
    QDir().mkpath(QFileInfo(root.filePath(path)).absolutePath());
    ASSERT_EQ(::symlink(target.constData(), QFile::encodeName(root.filePath(path)).constData()), 0);
}

QByteArray statLine(const QByteArray &comm, int ppid, int pgrp, quint64 start)
{
    return "7 (" + comm + ") S " + QByteArray::number(ppid) + ' ' + QByteArray::number(pgrp)
        + " 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 " + QByteArray::number(start) + " 100 10\n";
}

// A copy of `sleep` under a name of the test's choosing, so the test can
// remove or replace its executable.
class SleepChild {
public:
    SleepChild(const QTemporaryDir &folder, const QString &name)
        : m_path(folder.filePath(name))
    {
        QFile::copy(QStringLiteral("/bin/sleep"), m_path);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_process.start(m_path, { "600" });
        m_process.waitForStarted(30000);
    }
    ~SleepChild()
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }
    qint32 pid() const { return qint32(m_process.processId()); }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    QProcess m_process;
};

} // namespace

TEST(ProcessInspector, ReadsARealChild)
{
    QTemporaryDir folder;
    const SleepChild child(folder, "quendle-inspected-sleeper");
    ASSERT_GT(child.pid(), 0);
    const auto identity = ProcessInspector::identity(child.pid());
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->path, child.path());
    const auto self = ProcessInspector::identity(::getpid());
    ASSERT_TRUE(self);
    EXPECT_GE(identity->startTime, self->startTime);

    const auto snapshot = ProcessInspector::snapshot(child.pid(), true);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->identity, *identity);
    EXPECT_EQ(snapshot->name, "quendle-inspect"); // the kernel keeps 15 bytes
    EXPECT_EQ(snapshot->uid, ::geteuid());
    EXPECT_EQ(snapshot->ppid, ::getpid());
    EXPECT_EQ(snapshot->argv, (QStringList { child.path(), "600" }));
    EXPECT_EQ(ProcessInspector::processGroup(child.pid()), ::getpgrp());
    EXPECT_TRUE(ProcessInspector::isAlive(child.pid()));
    EXPECT_TRUE(ProcessInspector::argumentsAndEnvironment(child.pid())->environment.contains("PATH"));

    // Found by its full name although the kernel shortens it.
    const auto found = ProcessInspector::pids({ "quendle-inspected-sleeper" });
    EXPECT_TRUE(found.contains(ProcessInspector::NamedPID { child.pid(), "quendle-inspected-sleeper" }));
    const auto versioned = ProcessInspector::pids({}, folder.path(), "sleeper");
    EXPECT_TRUE(versioned.isEmpty());

    // The executable replaced under the running process: same path, no " (deleted)".
    ASSERT_TRUE(QFile::remove(child.path()));
    QFile::copy(QStringLiteral("/bin/true"), child.path());
    EXPECT_EQ(ProcessInspector::identity(child.pid()), identity);

    // A stale identity (an earlier process under the same id) is not this one.
    ProcessIdentity stale = *identity;
    stale.startTime -= 1;
    EXPECT_NE(ProcessInspector::identity(child.pid()), stale);
}

TEST(ProcessInspector, VersionNamedExecutablesInOneFolder)
{
    QTemporaryDir folder;
    const SleepChild child(folder, "2.0.1");
    const QString linked = folder.filePath("via-link");
    ASSERT_TRUE(QFile::link(folder.path(), linked));
    const auto found = ProcessInspector::pids({}, linked, "claude");
    EXPECT_TRUE(found.contains(ProcessInspector::NamedPID { child.pid(), "claude" }));
}

TEST(ProcessInspector, EmptyAnswersForBadIdsAndEndedProcesses)
{
    for (const qint32 pid : { 0, -1 }) {
        EXPECT_FALSE(ProcessInspector::identity(pid));
        EXPECT_FALSE(ProcessInspector::snapshot(pid, true));
        EXPECT_FALSE(ProcessInspector::owner(pid));
        EXPECT_FALSE(ProcessInspector::cwd(pid));
        EXPECT_FALSE(ProcessInspector::isAlive(pid));
        EXPECT_TRUE(ProcessInspector::arguments(pid).isEmpty());
    }
    QProcess ended;
    ended.start("/bin/true");
    ASSERT_TRUE(ended.waitForStarted(30000));
    const qint32 pid = qint32(ended.processId());
    ASSERT_TRUE(ended.waitForFinished(30000));
    EXPECT_FALSE(ProcessInspector::isAlive(pid));
    EXPECT_FALSE(ProcessInspector::identity(pid));
    EXPECT_TRUE(ProcessInspector::pids({}).isEmpty());
}

// A fake /proc with garbage: nothing crashes, unreadable processes are skipped.
TEST(ProcessInspector, FakeProcTreeWithGarbage)
{
    QTemporaryDir root;
    writeProcFile(root, "stat", "cpu 1 2 3\nbtime 1700000000\n");
    writeProcFile(root, "self/stat", "x");
    writeProcFile(root, "0123/stat", "x");
    // A name with spaces and parentheses; start 250 ticks after boot.
    writeProcFile(root, "7/stat", statLine("a) (b", 1, 7, 250));
    writeProcFile(root, "7/status", "Name:\tx\nUid:\t1000\t1001\t1000\t1000\n");
    linkProcFile(root, "7/exe", "/opt/app/bin/server (deleted)");
    linkProcFile(root, "7/cwd", "/home/u/shop");
    writeProcFile(root, "7/cmdline", QByteArray("server\0--port\0", 14));
    writeProcFile(root, "8/stat", "8 (short) S 1 2\n");
    writeProcFile(root, "8/status", "Uid: nonsense\n");
    linkProcFile(root, "8/exe", "/bin/x");
    writeProcFile(root, "9/stat", statLine("noexe", 1, 9, 1));
    writeProcFile(root, "9/status", "Uid:\t0\t0\t0\t0\n");

    QList<qint32> pids = ProcessInspector::allPIDs(root.path());
    std::sort(pids.begin(), pids.end());
    EXPECT_EQ(pids, (QList<qint32> { 7, 8, 9 }));

    const long ticks = ::sysconf(_SC_CLK_TCK);
    const auto snapshot = ProcessInspector::snapshot(7, false, root.path());
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->identity,
        (ProcessIdentity { 7, 1700000000ULL * 1000000 + 250ULL * 1000000 / quint64(ticks), "/opt/app/bin/server" }));
    EXPECT_EQ(snapshot->name, "a) (b");
    EXPECT_EQ(snapshot->uid, 1001u);
    EXPECT_EQ(snapshot->cwd, "/home/u/shop");
    EXPECT_TRUE(snapshot->argv.isEmpty());
    EXPECT_EQ(ProcessInspector::arguments(7, root.path()), (QStringList { "server", "--port" }));

    EXPECT_FALSE(ProcessInspector::snapshot(8, true, root.path())); // short stat, bad status
    EXPECT_FALSE(ProcessInspector::identity(9, root.path())); // no executable link
    EXPECT_FALSE(ProcessInspector::snapshot(9, true, root.path()));
    EXPECT_FALSE(ProcessInspector::identity(42, root.path())); // vanished

    QTemporaryDir noBoot;
    writeProcFile(noBoot, "7/stat", statLine("x", 1, 7, 250));
    linkProcFile(noBoot, "7/exe", "/bin/x");
    EXPECT_FALSE(ProcessInspector::identity(7, noBoot.path()));
}

TEST(ProcessInspector, VersionNames)
{
    for (const char *yes : { "1.0.44", "2.1.0-beta+3", "7" })
        EXPECT_TRUE(ProcessInspector::isVersionName(yes)) << yes;
    for (const char *no : { "beta2", "", "1.2_3", "1 2" })
        EXPECT_FALSE(ProcessInspector::isVersionName(no)) << no;
}
