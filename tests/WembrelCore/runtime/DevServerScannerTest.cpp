#include "WembrelCore/runtime/DevServerScanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace quendle;

TEST(DevServerScannerTest, ListeningSocketsOfTheTable)
{
    const QByteArray table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:1435 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 4242 1 0\n"
        "   1: 0100007F:A2B4 0100007F:1435 01 00000000:00000000 00:00000000 00000000  1000        0 5151 1 0\n"
        "   2: garbage\n";
    EXPECT_EQ(DevServerScanner::parseListeners(table), (QList<DevServerScanner::Listener>{{5173, 4242}}));
}

TEST(DevServerScannerTest, CommandLinesNameTheirFramework)
{
    struct Case {
        QStringList arguments;
        std::optional<Framework> framework;
    };
    const QList<Case> cases{
        {{"/usr/bin/node", "/app/node_modules/.bin/vite"}, Framework::vite},
        {{"node", "/app/node_modules/next/dist/server/next-server.js"}, Framework::nextjs},
        {{"python3", "manage.py", "runserver"}, Framework::django},
        {{"/usr/bin/python3.11", "-m", "http.server"}, Framework::python},
        {{"/usr/bin/node", "server.js"}, Framework::node},
        {{"/usr/sbin/sshd", "-D"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DevServerScanner::classify(c.arguments), c.framework) << c.arguments.join(' ').toStdString();
}

TEST(DevServerScannerTest, ScanJoinsSocketsToTheirProcesses)
{
    QTemporaryDir proc;
    const auto write = [&](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(proc.filePath(path)).absolutePath());
        QFile file(proc.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("net/tcp", "header\n 0: 00000000:1F40 00000000:0000 0A 0:0 0:0 0 1000 0 777 1\n"
                     " 1: 00000000:0016 00000000:0000 0A 0:0 0:0 0 0 0 888 1\n");
    write("net/tcp6", "header\n");
    write("311/cmdline", QByteArray("python3\0manage.py\0runserver\0", 28));
    write("312/cmdline", QByteArray("/usr/sbin/sshd\0", 15));
    QDir().mkpath(proc.filePath("311/fd"));
    QDir().mkpath(proc.filePath("312/fd"));
    ASSERT_EQ(::symlink("socket:[777]", QFile::encodeName(proc.filePath("311/fd/5")).constData()), 0);
    ASSERT_EQ(::symlink("socket:[888]", QFile::encodeName(proc.filePath("312/fd/3")).constData()), 0);
    ASSERT_EQ(::symlink("/home/u/shop", QFile::encodeName(proc.filePath("311/cwd")).constData()), 0);

    const QList<DevServer> servers = DevServerScanner::scan({}, proc.path());
    ASSERT_EQ(servers.size(), 1);
    EXPECT_EQ(servers.at(0), (DevServer{311, 8000, Framework::django, QString("shop"), "/home/u/shop"}));
    EXPECT_TRUE(DevServerScanner::scan({8000}, proc.path()).isEmpty());
}
