#include "Wembrel/app/InstanceChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstanceChannel, "com.quendle.app.instance")

namespace quendle {

namespace {

// A folder that only we can enter: ours, a real folder, no access for others.
bool makePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st { };
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

// A listening socket whose file is 0600 from the start: the mode is set on the
// socket before bind (bind applies it, less the umask), never after.
int listeningSocket(const QString &path, int *error)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof address.sun_path)) {
        *error = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    if (::fchmod(fd, 0600) != 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, 16) != 0) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString InstanceChannel::runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        folder = QDir::cleanPath(runtime) + QStringLiteral("/quendle");
    else
        folder = QStringLiteral("/tmp/quendle-") + QString::number(::getuid());
    return makePrivateFolder(folder) ? folder : QString();
}

QString InstanceChannel::socketPath(const QString &folder)
{
    return folder + QStringLiteral("/instance.sock");
}

InstanceChannel::InstanceChannel(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_path(folder.isEmpty() ? QString() : socketPath(folder))
{
}

InstanceChannel::~InstanceChannel()
{
    for (auto &[fd, peer] : m_peers)
        ::close(fd);
    m_peers.clear();
    closeListener();
}

qint64 InstanceChannel::peerUid(qintptr socketDescriptor)
{
    struct ucred credentials { };
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return -1;
    return credentials.uid;
}

namespace {

enum class InstanceAttempt { taken, absent, turnedAway, failed };

// Waits until the descriptor is ready for `events` or the deadline passes.
bool instanceWait(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd p { fd, events, 0 };
        const int n = ::poll(&p, 1, int(std::min<qint64>(deadline.remainingTime(), 60000)));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// One connection: send the lines, close our side, read the instance's answer.
InstanceAttempt instanceSend(const QString &path, const QByteArray &message, const QDeadlineTimer &deadline)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return InstanceAttempt::absent;
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return InstanceAttempt::failed;
    const auto done = [fd](InstanceAttempt result) {
        ::close(fd);
        return result;
    };
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (errno == ENOENT || errno == ECONNREFUSED || errno == ENOTDIR)
            return done(InstanceAttempt::absent);
        // A full backlog: the instance is busy with other launches.
        return done(errno == EAGAIN ? InstanceAttempt::turnedAway : InstanceAttempt::failed);
    }
    // Our links go only to an instance of our own user.
    if (InstanceChannel::peerUid(fd) != qint64(::getuid()))
        return done(InstanceAttempt::failed);
    qsizetype written = 0;
    while (written < message.size()) {
        const ssize_t n
            = ::send(fd, message.constData() + written, std::size_t(message.size() - written), MSG_NOSIGNAL);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!instanceWait(fd, POLLOUT, deadline))
                return done(InstanceAttempt::failed);
            continue;
        }
        // Closed before it read us: it holds too many connections already.
        return done(InstanceAttempt::turnedAway);
    }
    ::shutdown(fd, SHUT_WR);
    QByteArray answer;
    char buffer[64];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            answer.append(buffer, n);
            if (answer.contains('\n') || answer.size() > 16)
                return done(answer.startsWith("ok\n") ? InstanceAttempt::taken : InstanceAttempt::failed);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!instanceWait(fd, POLLIN, deadline))
                return done(InstanceAttempt::failed);
            continue;
        }
        // Hung up without an answer: turned away, or the lines were refused.
        return done(InstanceAttempt::turnedAway);
    }
}

bool instanceTransientAcceptError(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM || error == EPROTO
        || error == EPERM;
}

std::optional<std::pair<quint64, quint64>> instanceFileID(const QString &path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
        return std::nullopt;
    return std::pair { quint64(st.st_dev), quint64(st.st_ino) };
}

} // namespace

// One connection from a later launch.
struct InstanceChannel::Peer {
    explicit Peer(int fd)
        : notifier(qintptr(fd), QSocketNotifier::Read)
    {
    }
    InstanceLineReader reader;
    // What it sent so far, acted on once it has finished.
    InstanceLineReader::Lines lines;
    qint64 bytes = 0;
    QSocketNotifier notifier;
    QTimer deadline;
};

InstanceChannel::Forward InstanceChannel::forward(const QList<QUrl> &urls, int timeoutMs)
{
    if (m_path.isEmpty())
        return Forward::noInstance;
    QByteArray message;
    for (const QUrl &url : urls)
        message += "open " + url.toEncoded() + '\n';
    if (urls.isEmpty())
        message += "reopen\n";
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<QDeadlineTimer> retryUntil;
    for (int attempt = 1;; ++attempt) {
        switch (instanceSend(m_path, message, deadline)) {
        case InstanceAttempt::taken:
            return Forward::taken;
        case InstanceAttempt::absent:
            return Forward::noInstance;
        case InstanceAttempt::failed:
            return Forward::failed;
        case InstanceAttempt::turnedAway:
            break;
        }
        if (!retryUntil)
            retryUntil = QDeadlineTimer(m_retryMs);
        const int pause = std::min(25 * attempt, 200);
        if (retryUntil->remainingTime() < pause || deadline.remainingTime() < pause)
            return Forward::failed;
        QThread::msleep(pause);
    }
}

bool InstanceChannel::listen()
{
    if (m_path.isEmpty())
        return false;
    // Bound here rather than by Qt's socket options, which bind elsewhere and
    // rename over the path and so would silently displace a running instance.
    int error = 0;
    int fd = listeningSocket(m_path, &error);
    if (fd < 0 && error == EADDRINUSE) {
        // Another instance may have started at the same moment: its socket stays.
        QLocalSocket probe;
        probe.connectToServer(m_path);
        const bool live = probe.waitForConnected(500);
        probe.abort();
        if (live)
            return false;
        // A socket left by a crashed instance: nobody answers on it any more.
        struct stat st { };
        const QByteArray native = QFile::encodeName(m_path);
        if (::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            ::unlink(native.constData());
        fd = listeningSocket(m_path, &error);
    }
    if (fd < 0)
        return false;
    serve(fd);
    return true;
}

void InstanceChannel::serve(int fd)
{
    m_listenFD = fd;
    m_fileID = instanceFileID(m_path);
    m_listenNotifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &InstanceChannel::accept);
}

void InstanceChannel::closeListener()
{
    if (m_listenFD < 0)
        return;
    m_listenNotifier->setEnabled(false);
    m_listenNotifier->deleteLater();
    m_listenNotifier = nullptr;
    ::close(m_listenFD);
    m_listenFD = -1;
    // Only the file this instance made; another instance's stays.
    if (m_fileID && instanceFileID(m_path) == m_fileID)
        ::unlink(QFile::encodeName(m_path).constData());
    m_fileID.reset();
}

// The listening socket failed for good: make a new one in its place.
void InstanceChannel::relisten()
{
    closeListener();
    if (!listen())
        qCWarning(lcInstanceChannel, "instance: the single-instance socket could not be made again");
}

void InstanceChannel::accept()
{
    while (m_listenFD >= 0) {
        const int fd = ::accept4(m_listenFD, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            if (instanceTransientAcceptError(errno)) {
                // Keep the socket and its file; try again in a moment.
                m_listenNotifier->setEnabled(false);
                QTimer::singleShot(
                    acceptPauseMs, m_listenNotifier, [notifier = m_listenNotifier] { notifier->setEnabled(true); });
                return;
            }
            relisten();
            return;
        }
        // Only our own user, and only a few at once: a flood of silent
        // connections must not use up our descriptors. A sender turned away
        // tries again.
        if (peerUid(fd) != qint64(::getuid()) || m_peers.size() >= std::size_t(maxConnections)) {
            ::close(fd);
            continue;
        }
        auto peer = std::make_unique<Peer>(fd);
        Peer *raw = peer.get();
        m_peers.emplace(fd, std::move(peer));
        connect(&raw->notifier, &QSocketNotifier::activated, this, [this, fd] { readFrom(fd); });
        // A peer that has not finished by then is closed, whatever it sent.
        raw->deadline.setSingleShot(true);
        connect(&raw->deadline, &QTimer::timeout, this, [this, fd] { drop(fd); });
        raw->deadline.start(m_peerDeadlineMs);
        readFrom(fd);
    }
}

void InstanceChannel::drop(int fd)
{
    const auto found = m_peers.find(fd);
    if (found == m_peers.end())
        return;
    std::shared_ptr<Peer> peer(found->second.release());
    m_peers.erase(found);
    peer->notifier.setEnabled(false);
    peer->deadline.stop();
    ::close(fd);
    // Possibly called from the peer's own notifier or timer: deleted later.
    QTimer::singleShot(0, this, [peer] {});
}

void InstanceChannel::readFrom(int fd)
{
    char buffer[16384];
    for (;;) {
        const auto found = m_peers.find(fd);
        if (found == m_peers.end())
            return;
        Peer &peer = *found->second;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            peer.bytes += n;
            const InstanceLineReader::Lines lines = peer.reader.feed(QByteArray(buffer, n));
            if (peer.reader.refused() || peer.bytes > maxMessageBytes) {
                drop(fd);
                return;
            }
            peer.lines.urls += lines.urls;
            peer.lines.reopen = peer.lines.reopen || lines.reopen;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // The sender closed its side and waits for our answer. One that has
        // gone (both sides closed) was told nothing, so nothing is done.
        pollfd still { fd, POLLOUT, 0 };
        if (n == 0 && ::poll(&still, 1, 0) >= 0 && !(still.revents & (POLLHUP | POLLERR))) {
            const InstanceLineReader::Lines lines = peer.lines;
            if (!lines.urls.isEmpty() || lines.reopen)
                emit received(lines.urls);
            [[maybe_unused]] const ssize_t sent = ::send(fd, "ok\n", 3, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        drop(fd);
        return;
    }
}

} // namespace quendle
