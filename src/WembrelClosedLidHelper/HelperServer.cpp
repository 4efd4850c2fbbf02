#include "WembrelClosedLidHelper/HelperServer.h"

#include "WembrelClosedLidHelper/HoldController.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

HelperServer::HelperServer(HoldController &controller, PeerCheck::Policy policy,
                           std::function<void(const QString &)> log, QObject *parent)
    : QObject(parent), m_controller(controller), m_policy(std::move(policy)), m_log(std::move(log)),
      m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &HelperServer::accept);
}

HelperServer::~HelperServer() = default;

bool HelperServer::listenOn(int fd) { return m_server->listen(qintptr(fd)); }

bool HelperServer::listenAt(const QString &path)
{
    // Bound and listening under a temporary name first, then moved into place,
    // so a client never finds a socket that refuses connections.
    const QByteArray native = QFile::encodeName(path);
    const QByteArray temporary = native + ".new";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(temporary.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, temporary.constData(), size_t(temporary.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ::unlink(temporary.constData());
    const mode_t old = ::umask(0111);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::umask(old);
    if (!bound || ::listen(fd, 16) != 0 || ::rename(temporary.constData(), native.constData()) != 0 || !listenOn(fd)) {
        ::unlink(temporary.constData());
        ::close(fd);
        return false;
    }
    return true;
}

void HelperServer::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const PeerCheck::Verdict verdict = PeerCheck::check(m_policy, int(socket->socketDescriptor()));
        if (verdict != PeerCheck::Verdict::accepted) {
            m_log(PeerCheck::describe(verdict));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const qint64 id = m_controller.nextConnectionID();
        m_ids.insert(socket, id);
        m_buffers.insert(socket, {});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        // A connection that never calls does not keep the daemon busy.
        QTimer::singleShot(firstRequestMs, socket, [this, socket] {
            if (!m_controller.machine().clients().contains(m_ids.value(socket, -1)))
                socket->abort();
        });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void HelperServer::readFrom(QLocalSocket *socket)
{
    if (!m_ids.contains(socket))
        return;
    const qint64 id = m_ids.value(socket);
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0)
            break;
        const QByteArray line = buffer.left(end + 1);
        buffer.remove(0, end + 1);
        if (line.size() > ClosedLidHelperProtocol::maxLine) {
            m_log(u"refused a request over the size limit"_s);
            socket->abort();
            return;
        }
        ClosedLidHelperStatus status;
        if (const auto request = ClosedLidHelperProtocol::decodeRequest(line)) {
            m_controller.connected(id);
            status = m_controller.perform(*request, id);
        } else {
            status = m_controller.refuse(u"Refused: not a request"_s);
        }
        socket->write(status.encoded() + '\n');
        if (!m_ids.contains(socket))
            return;
        // A client that sends without ever reading its replies is dropped.
        if (socket->bytesToWrite() > maxUnreadReplies) {
            m_log(u"dropped a client that does not read its replies"_s);
            socket->abort();
            return;
        }
    }
    // A line over the cap is refused whole, never read in pieces.
    if (buffer.size() > ClosedLidHelperProtocol::maxLine) {
        m_log(u"refused a request over the size limit"_s);
        socket->abort();
    }
}

void HelperServer::drop(QLocalSocket *socket)
{
    const auto it = m_ids.find(socket);
    if (it == m_ids.end())
        return;
    const qint64 id = it.value();
    m_ids.erase(it);
    m_buffers.remove(socket);
    m_controller.disconnected(id);
    socket->deleteLater();
}

} // namespace quendle
