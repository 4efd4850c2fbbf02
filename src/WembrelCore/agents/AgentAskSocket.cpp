#include "WembrelCore/agents/AgentAskSocket.h"

#include "WembrelCore/integrations/KnownPaths.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quendle::AgentAskSocket {

namespace {

bool askAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray bytes = path.toUtf8();
    if (bytes.size() > maxPathBytes)
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

timeval askTimeval(double seconds)
{
    timeval tv{};
    tv.tv_sec = time_t(std::floor(seconds));
    tv.tv_usec = suseconds_t((seconds - std::floor(seconds)) * 1e6);
    return tv;
}

} // namespace

QString path(const QString &home)
{
    return KnownPaths::dataHome(home) + QLatin1Char('/') + KnownPaths::dataFolder() + QStringLiteral("/agent.sock");
}

std::optional<int> connect(const QString &path, double wait)
{
    sockaddr_un address;
    if (!askAddress(path, address) || !std::isfinite(wait) || wait < 0)
        return std::nullopt;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    // Writes use MSG_NOSIGNAL, so a closed peer gives an error rather than SIGPIPE.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    const timeval send = askTimeval(5);
    const timeval receive = askTimeval(wait);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof send);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &receive, sizeof receive);
    return fd;
}

bool accepts(const QString &path)
{
    sockaddr_un address;
    if (!askAddress(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const bool listening = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                           || errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return listening;
}

std::optional<int> listen(const QString &path)
{
    sockaddr_un address;
    if (!askAddress(path, address))
        return std::nullopt;
    // A stale socket of an earlier run.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    const mode_t previous = ::umask(077);
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && ::listen(fd, 16) == 0;
    ::umask(previous);
    if (!ok) {
        ::close(fd);
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

std::optional<FileID> fileID(const QString &path)
{
    struct stat st;
    if (::lstat(path.toUtf8().constData(), &st) != 0)
        return std::nullopt;
    return FileID{qint32(st.st_dev), quint64(st.st_ino)};
}

void remove(const QString &path, const std::optional<FileID> &ifStill)
{
    if (!ifStill)
        return;
    // Another instance may have replaced the socket since; that one must survive.
    if (fileID(path) != ifStill)
        return;
    ::unlink(path.toUtf8().constData());
}

bool sameUser(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return false;
    return credentials.uid == ::getuid();
}

bool writeLine(int fd, const QByteArray &data)
{
    const QByteArray line = data + '\n';
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::send(fd, line.constData() + written, size_t(line.size() - written), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

std::optional<QByteArray> readLine(int fd, qint64 max)
{
    if (max < 0)
        return std::nullopt;
    QByteArray gathered;
    char buffer[16384];
    for (;;) {
        if (gathered.size() > max)
            return std::nullopt;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return std::nullopt;
        const void *feed = std::memchr(buffer, '\n', size_t(n));
        if (feed) {
            gathered.append(buffer, static_cast<const char *>(feed) - buffer);
            return gathered;
        }
        gathered.append(buffer, n);
    }
}

} // namespace quendle::AgentAskSocket
