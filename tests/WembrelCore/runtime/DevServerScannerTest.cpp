#include "WembrelCore/runtime/DevServerScanner.h"

#include "ListeningChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace quendle;

namespace {

void writeTreeFile(const QTemporaryDir &root, const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(root.filePath(path)).absolutePath());
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void linkTreeFile(const QTemporaryDir &root, const QString &path, const QString &target)
{
    QDir().mkpath(QFileInfo(root.filePath(path)).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(root.filePath(path)).constData()), 0);
}

// One fake process of the current user.
void fakeProcess(const QTemporaryDir &root, int pid, const QByteArray &comm, const QString &exe,
    const QByteArray &cmdline, const QString &cwd, const QList<int> &inodes)
{
    const QString p = QString::number(pid);
    writeTreeFile(root, p + "/stat",
        QByteArray::number(pid) + " (" + comm + ") S 1 " + QByteArray::number(pid)
            + " 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 100 100 10\n");
    writeTreeFile(root, p + "/status",
        "Uid:\t" + QByteArray::number(::getuid()) + "\t" + QByteArray::number(::getuid()) + "\t0\t0\n");
    writeTreeFile(root, p + "/cmdline", cmdline);
    linkTreeFile(root, p + "/exe", exe);
    if (!cwd.isEmpty())
        linkTreeFile(root, p + "/cwd", cwd);
    QDir().mkpath(root.filePath(p + "/fd"));
    for (qsizetype i = 0; i < inodes.size(); ++i)
        linkTreeFile(root, p + "/fd/" + QString::number(3 + i), QStringLiteral("socket:[%1]").arg(inodes[i]));
}

} // namespace

TEST(DevServerScanner, Cadence)
{
    EXPECT_EQ(DevScanCadence::interval(1, true), 2);
    EXPECT_EQ(DevScanCadence::interval(5, true), 5);
    EXPECT_EQ(DevScanCadence::interval(30, true), 10);
    EXPECT_EQ(DevScanCadence::interval(3, false), 10);
}

TEST(DevServerScanner, ProjectSignals)
{
    QTemporaryDir folder;
    const QByteArray manifest
        = R"({"dependencies":{"next":"1"},"devDependencies":{"vite":"5"},"peerDependencies":{"x":"1"}})";
    writeTreeFile(folder, "package.json", manifest + QByteArray(65536 - manifest.size(), ' '));
    writeTreeFile(folder, "Gemfile", "");
    QDir().mkpath(folder.filePath("artisan"));
    auto [dependencies, markers] = DevServerScanner::projectSignals(folder.path());
    EXPECT_EQ(dependencies, (QSet<QString> { "next", "vite" }));
    EXPECT_EQ(markers, (QSet<QString> { "Gemfile", "artisan" }));
    writeTreeFile(folder, "package.json", manifest + QByteArray(65537 - manifest.size(), ' '));
    EXPECT_TRUE(DevServerScanner::projectSignals(folder.path()).first.isEmpty());
    writeTreeFile(folder, "package.json", "[1, 2]");
    EXPECT_TRUE(DevServerScanner::projectSignals(folder.path()).first.isEmpty());
}

// A fake /proc: garbage lines and unreadable processes are skipped, the rest
// joined and classified.
TEST(DevServerScanner, FakeProcTree)
{
    QTemporaryDir root;
    QTemporaryDir shop;
    writeTreeFile(shop, "manage.py", "");
    writeTreeFile(root, "stat", "btime 1700000000\n");
    writeTreeFile(root, "net/tcp",
        "header\n"
        " 0: 00000000:1F40 00000000:0000 0A 0:0 0:0 0 1000 0 777 1\n"
        " 1: 0100007F:1538 00000000:0000 0A 0:0 0:0 0 1000 0 778 1\n"
        " 2: 00000000:0016 00000000:0000 0A 0:0 0:0 0 0 0 888 1\n"
        " 3: nonsense 0A\n"
        " 4: 00000000:FFFFFF 00000000:0000 0A 0:0 0:0 0 0 0 999 1\n");
    writeTreeFile(root, "net/tcp6", "header\n garbage\n");
    fakeProcess(root, 311, "python3", "/usr/bin/python3.11", QByteArray("python3\0manage.py\0runserver\0", 28),
        shop.path(), { 777 });
    fakeProcess(root, 312, "sshd", "/usr/sbin/sshd", QByteArray("/usr/sbin/sshd\0", 15), "/", { 888 });
    fakeProcess(root, 313, "postgres", "/usr/lib/postgresql/bin/postgres", {}, "/var/lib", { 778 });
    writeTreeFile(root, "314/stat", "garbage");
    linkTreeFile(root, "314/fd/3", "socket:[777]");

    DevServerScanner scanner(root.path());
    const ScanResult result = scanner.scan();
    ASSERT_EQ(result.ports.size(), 3);
    EXPECT_EQ(result.ports[0].listener, (Listener { 312, 22, ListenAddress::any, IPFamily::ipv4 }));
    EXPECT_EQ(result.ports[0].category, PortCategory::dev);
    EXPECT_FALSE(result.ports[0].isDevServer);
    EXPECT_EQ(result.ports[1].listener.port, 5432);
    EXPECT_EQ(result.ports[1].command, "/usr/lib/postgresql/bin/postgres"); // no arguments: the path
    EXPECT_EQ(result.ports[1].category, PortCategory::database);
    ASSERT_EQ(result.servers.size(), 1);
    const DevServer &server = result.servers[0];
    EXPECT_EQ(server.listener, (Listener { 311, 8000, ListenAddress::any, IPFamily::ipv4 }));
    EXPECT_EQ(server.runtime, Runtime::python);
    EXPECT_EQ(server.framework, Framework::django);
    EXPECT_EQ(server.project, QFileInfo(shop.path()).fileName());
    EXPECT_EQ(server.command, "python3 manage.py runserver");
    EXPECT_EQ(server.pgid, 311);
    EXPECT_TRUE(result.loads.isEmpty());
    EXPECT_EQ(scanner.cachedProcessCount(), 3);

    // An ignored port drops its process from the cache.
    EXPECT_TRUE(scanner.scan({ 8000 }).servers.isEmpty());
    EXPECT_EQ(scanner.cachedProcessCount(), 2);
}

TEST(DevServerScanner, RealServerOnBothFamilies)
{
    QTemporaryDir project;
    const ListeningChild child({ "127.0.0.1", "::1" }, project.path());
    ASSERT_TRUE(child.ok());
    DevServerScanner scanner;
    const auto mine = [&](const ScanResult &result) {
        QList<DevServer> out;
        for (const DevServer &server : result.servers) {
            if (server.listener.pid == child.pid())
                out.append(server);
        }
        return out;
    };
    const ScanResult first = scanner.scan({}, true);
    const QList<DevServer> servers = mine(first);
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers[0].listener.family == IPFamily::ipv4 ? servers[0].listener.port : servers[1].listener.port,
        child.ports()[0]);
    for (const DevServer &server : servers) {
        EXPECT_EQ(server.runtime, Runtime::python);
        EXPECT_EQ(server.framework, Framework::python);
        EXPECT_EQ(server.listener.address, ListenAddress::loopback);
        EXPECT_EQ(server.project, QFileInfo(project.path()).fileName());
        EXPECT_EQ(server.identity, ProcessInspector::identity(child.pid()));
    }
    ASSERT_TRUE(first.loads.contains(child.pid()));
    EXPECT_EQ(first.loads[child.pid()].memory % (1 << 20), 0u);
    EXPECT_GT(first.loads[child.pid()].memory, 0u);

    const int cached = scanner.cachedProcessCount();
    EXPECT_EQ(mine(scanner.scan({}, false)), servers);
    EXPECT_EQ(scanner.cachedProcessCount(), cached);
}
