#include "Wembrel/app/InstanceChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quendle {

namespace {

// A folder that only we can enter: ours, a real folder, no access for others.
bool makePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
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

QString InstanceChannel::socketPath(const QString &folder) { return folder + QStringLiteral("/instance.sock"); }

InstanceChannel::InstanceChannel(const QString &folder, QObject *parent)
    : QObject(parent), m_path(folder.isEmpty() ? QString() : socketPath(folder))
{
}

InstanceChannel::~InstanceChannel() = default;

qint64 InstanceChannel::peerUid(qintptr socketDescriptor)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return -1;
    return credentials.uid;
}

bool InstanceChannel::forward(const QList<QUrl> &urls, int timeoutMs)
{
    if (m_path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Our links go only to an instance of our own user.
    if (peerUid(socket.socketDescriptor()) != qint64(::getuid()))
        return false;
    QByteArray message;
    for (const QUrl &url : urls)
        message += "open " + url.toEncoded() + '\n';
    if (urls.isEmpty())
        message += "reopen\n";
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // Half-close and wait for the instance to hang up: it reads to the end
    // and acts on the links before it does, so a quit that follows our exit
    // cannot overtake them.
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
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
        struct stat st {};
        const QByteArray native = QFile::encodeName(m_path);
        if (::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            ::unlink(native.constData());
        fd = listeningSocket(m_path, &error);
    }
    if (fd < 0)
        return false;
    m_server = new QLocalServer(this);
    if (!m_server->listen(qintptr(fd))) {
        ::close(fd);
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    return true;
}

bool InstanceChannel::isListening() const { return m_server && m_server->isListening(); }

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Only our own user, and only a few at once: a flood of silent
        // connections must not use up our descriptors.
        if (peerUid(socket->socketDescriptor()) != qint64(::getuid()) || m_readers.size() >= maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_readers.insert(socket, InstanceLineReader());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readFrom(socket);
            drop(socket);
        });
        // A peer that has not finished by then is closed, whatever it sent.
        QTimer::singleShot(m_peerDeadlineMs, socket, [this, socket] { drop(socket); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void InstanceChannel::drop(QLocalSocket *socket)
{
    if (m_readers.remove(socket) == 0)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void InstanceChannel::readFrom(QLocalSocket *socket)
{
    const auto reader = m_readers.find(socket);
    if (reader == m_readers.end())
        return;
    const InstanceLineReader::Lines lines = reader->feed(socket->readAll());
    if (reader->refused()) {
        drop(socket);
        return;
    }
    if (!lines.urls.isEmpty() || lines.reopen)
        emit received(lines.urls);
}

} // namespace quendle
