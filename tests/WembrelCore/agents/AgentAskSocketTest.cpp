#include "WembrelCore/agents/AgentAskSocket.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendle {

namespace {

// A path under the temporary folder padded to exactly `bytes` bytes.
QString askSocketPath(const QTemporaryDir &dir, int bytes)
{
    QString path = dir.path() + QStringLiteral("/s");
    return path + QString(bytes - int(path.toUtf8().size()), QLatin1Char('x'));
}

// Accepts one connection (the listener is non-blocking) and returns it.
int askAccept(int listener)
{
    for (int i = 0; i < 500; ++i) {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd >= 0)
            return fd;
        ::usleep(2000);
    }
    return -1;
}

} // namespace

TEST(AgentAskSocketTest, PathLimitsListenConnectAndRemove)
{
    QTemporaryDir dir("/tmp/ask-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(AgentAskSocket::path("/home/a").endsWith("/agent.sock"));

    const QString tooLong = askSocketPath(dir, 104);
    QFile keep(tooLong);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    EXPECT_FALSE(AgentAskSocket::listen(tooLong));
    EXPECT_TRUE(QFile::exists(tooLong)) << "a refused path is left alone";
    EXPECT_FALSE(AgentAskSocket::connect(tooLong, 1));

    const QString path = askSocketPath(dir, 103);
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const auto listener = AgentAskSocket::listen(path);
    ASSERT_TRUE(listener);
    struct stat st;
    ASSERT_EQ(::lstat(path.toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u) << "nothing for group and others";

    const auto client = AgentAskSocket::connect(path, 1);
    ASSERT_TRUE(client);
    const int server = askAccept(*listener);
    ASSERT_GE(server, 0);
    EXPECT_TRUE(AgentAskSocket::sameUser(server));
    ::close(*client);
    ::close(server);

    // Only the socket this instance made is removed.
    const auto mine = AgentAskSocket::fileID(path);
    ASSERT_TRUE(mine);
    const auto replacement = AgentAskSocket::listen(path);
    ASSERT_TRUE(replacement);
    AgentAskSocket::remove(path, mine);
    EXPECT_TRUE(QFile::exists(path));
    AgentAskSocket::remove(path, AgentAskSocket::fileID(path));
    EXPECT_FALSE(QFile::exists(path));
    ::close(*listener);
    ::close(*replacement);

    EXPECT_FALSE(AgentAskSocket::connect(dir.path() + "/none", 1)) << "no listener";
}

TEST(AgentAskSocketTest, LinesAreBoundedAndWritesToAClosedPeerFail)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    ASSERT_TRUE(AgentAskSocket::writeLine(pair[0], "hello"));
    ASSERT_TRUE(AgentAskSocket::writeLine(pair[0], "world"));
    EXPECT_EQ(AgentAskSocket::readLine(pair[1], 10), QByteArray("hello")) << "bytes after the line feed are dropped";
    ASSERT_TRUE(AgentAskSocket::writeLine(pair[0], {}));
    EXPECT_EQ(AgentAskSocket::readLine(pair[1], 10), QByteArray());
    EXPECT_FALSE(AgentAskSocket::readLine(pair[1], -1));

    ASSERT_EQ(::write(pair[0], "01234567890123456789", 20), 20);
    ::close(pair[0]);
    EXPECT_FALSE(AgentAskSocket::readLine(pair[1], 10)) << "too long, then closed";
    EXPECT_FALSE(AgentAskSocket::readLine(pair[1], 10)) << "closed without a line";
    EXPECT_FALSE(AgentAskSocket::writeLine(pair[1], "x")) << "a closed peer fails without a signal";
    ::close(pair[1]);

    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    std::thread writer([fd = pair[0]] {
        const QByteArray chunk(16384, 'a');
        for (qint64 sent = 0; sent < 1100000; sent += chunk.size()) {
            if (::send(fd, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL) <= 0)
                break;
        }
        ::send(fd, "\n", 1, MSG_NOSIGNAL);
        ::close(fd);
    });
    EXPECT_FALSE(AgentAskSocket::readLine(pair[1], AgentAskSocket::maxLine));
    ::close(pair[1]);
    writer.join();
}

TEST(AgentAskSocketTest, AnotherUsersConnectionIsNotTheSameUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    QTemporaryDir dir("/tmp/ask-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    ::chmod(dir.path().toUtf8().constData(), 0755);
    const QString path = dir.path() + "/agent.sock";
    const auto listener = AgentAskSocket::listen(path);
    ASSERT_TRUE(listener);
    // The socket is the owner's only: the other user cannot even connect.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(AgentAskSocket::connect(path, 1) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Opened up on purpose, the connection gets through but is not the same user.
    ::chmod(path.toUtf8().constData(), 0777);
    const pid_t second = ::fork();
    if (second == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const auto fd = AgentAskSocket::connect(path, 1);
        ::_exit(fd ? 0 : 1);
    }
    const int server = askAccept(*listener);
    ASSERT_GE(server, 0);
    EXPECT_FALSE(AgentAskSocket::sameUser(server));
    ::close(server);
    ::waitpid(second, &status, 0);
    ::close(*listener);
}

} // namespace quendle
