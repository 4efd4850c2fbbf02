#include "Wembrel/app/InstanceChannel.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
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
    socket.disconnectFromServer();
    return true;
}

bool InstanceChannel::listen()
{
    if (m_path.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    // No socket options: with them Qt binds elsewhere and renames over the path,
    // which would silently displace a running instance. The folder is private.
    if (!m_server->listen(m_path)) {
        // Another instance may have started at the same moment: its socket stays.
        QLocalSocket probe;
        probe.connectToServer(m_path);
        const bool live = probe.waitForConnected(500);
        probe.abort();
        if (live) {
            delete m_server;
            m_server = nullptr;
            return false;
        }
        // A socket left by a crashed instance: nobody answers on it any more.
        QLocalServer::removeServer(m_path);
        if (!m_server->listen(m_path)) {
            delete m_server;
            m_server = nullptr;
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    return true;
}

bool InstanceChannel::isListening() const { return m_server && m_server->isListening(); }

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (peerUid(socket->socketDescriptor()) != qint64(::getuid())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void InstanceChannel::readFrom(QLocalSocket *socket)
{
    QList<QUrl> urls;
    bool reopen = false;
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(maxLineBytes).trimmed();
        if (line.startsWith("open ")) {
            const QUrl url = QUrl::fromEncoded(line.mid(5), QUrl::StrictMode);
            if (url.isValid())
                urls.append(url);
        } else if (line == "reopen") {
            reopen = true;
        }
    }
    if (socket->bytesAvailable() > maxLineBytes) {
        socket->abort();
        return;
    }
    if (!urls.isEmpty() || reopen)
        emit received(urls);
}

} // namespace quendle
