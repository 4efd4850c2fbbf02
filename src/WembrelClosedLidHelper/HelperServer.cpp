#include "WembrelClosedLidHelper/HelperServer.h"

#include "WembrelClosedLidHelper/HoldController.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

struct HelperServer::Client {
    int fd = -1;
    PeerCheck::Identity identity;
    QByteArray in;
    QByteArray out;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;

    ~Client()
    {
        readable.reset();
        writable.reset();
        if (fd >= 0)
            ::close(fd);
    }
};

HelperServer::HelperServer(HoldController &controller, PeerCheck::Policy policy,
                           std::function<void(const QString &)> log, QObject *parent)
    : QObject(parent), m_controller(controller), m_policy(std::move(policy)), m_log(std::move(log))
{}

HelperServer::~HelperServer()
{
    m_clients.clear();
    delete m_listener;
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

bool HelperServer::listenOn(int fd)
{
    if (m_listenFd >= 0 || fd < 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0)
        return false;
    // Every connection accepted from here on gets the sender's credentials
    // with each read, also for bytes sent before the accept.
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0)
        return false;
    m_listenFd = fd;
    m_listener = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listener, &QSocketNotifier::activated, this, &HelperServer::accept);
    return true;
}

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
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Out of descriptors: wait for a client to go rather than spin.
            if (errno == EMFILE || errno == ENFILE) {
                m_listener->setEnabled(false);
                QTimer::singleShot(100, m_listener, [listener = m_listener] { listener->setEnabled(true); });
            }
            return;
        }
        auto incoming = std::make_unique<Client>();
        incoming->fd = fd;
        const int on = 1;
        const PeerCheck::Verdict verdict = ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0
                                               ? PeerCheck::admit(m_policy, fd, &incoming->identity)
                                               : PeerCheck::Verdict::noCredentials;
        if (verdict != PeerCheck::Verdict::accepted) {
            m_log(PeerCheck::describe(verdict));
            continue; // the client's destructor closes the connection
        }
        const qint64 id = m_controller.nextConnectionID();
        incoming->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        incoming->writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
        incoming->writable->setEnabled(false);
        connect(incoming->readable.get(), &QSocketNotifier::activated, this, [this, id] { readFrom(id); });
        connect(incoming->writable.get(), &QSocketNotifier::activated, this, [this, id] { flush(id); });
        m_clients.emplace(id, std::move(incoming));
        // A connection that never calls does not keep the daemon busy.
        QTimer::singleShot(firstRequestMs, this, [this, id] {
            if (client(id) && !m_controller.machine().clients().contains(id))
                drop(id);
        });
        readFrom(id);
    }
}

HelperServer::Client *HelperServer::client(qint64 id) const
{
    const auto it = m_clients.find(id);
    return it == m_clients.end() ? nullptr : it->second.get();
}

void HelperServer::readFrom(qint64 id)
{
    for (;;) {
        Client *c = client(id);
        if (!c)
            return;
        char data[4096];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        iovec vector{data, sizeof data};
        msghdr message{};
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(c->fd, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                drop(id);
            return;
        }
        if (got == 0) {
            drop(id);
            return;
        }
        std::optional<PeerCheck::Peer> sender;
        for (cmsghdr *h = CMSG_FIRSTHDR(&message); h; h = CMSG_NXTHDR(&message, h)) {
            if (h->cmsg_level == SOL_SOCKET && h->cmsg_type == SCM_CREDENTIALS
                && h->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
                ucred cred{};
                std::memcpy(&cred, CMSG_DATA(h), sizeof cred);
                sender = PeerCheck::Peer{cred.pid, cred.uid};
            }
        }
        if (!sender || !PeerCheck::sentByAdmittedPeer(m_policy, c->identity, *sender)) {
            m_log(u"refused a request from another process than the admitted one"_s);
            drop(id);
            return;
        }
        c->in.append(data, got);
        serveLines(id);
    }
}

void HelperServer::serveLines(qint64 id)
{
    for (;;) {
        Client *c = client(id);
        if (!c)
            return;
        QByteArray &buffer = c->in;
        const qsizetype end = buffer.indexOf('\n');
        if (end < 0) {
            // A line over the cap is refused whole, never read in pieces.
            if (buffer.size() > ClosedLidHelperProtocol::maxLine) {
                m_log(u"refused a request over the size limit"_s);
                drop(id);
            }
            return;
        }
        const QByteArray line = buffer.left(end + 1);
        buffer.remove(0, end + 1);
        if (line.size() > ClosedLidHelperProtocol::maxLine) {
            m_log(u"refused a request over the size limit"_s);
            drop(id);
            return;
        }
        ClosedLidHelperStatus status;
        if (const auto request = ClosedLidHelperProtocol::decodeRequest(line)) {
            m_controller.connected(id);
            status = m_controller.perform(*request, id);
        } else {
            status = m_controller.refuse(u"Refused: not a request"_s);
        }
        send(id, status.encoded() + '\n');
    }
}

void HelperServer::send(qint64 id, const QByteArray &bytes)
{
    Client *c = client(id);
    if (!c)
        return;
    c->out += bytes;
    flush(id);
    c = client(id);
    // A client that sends without ever reading its replies is dropped.
    if (c && c->out.size() > maxUnreadReplies) {
        m_log(u"dropped a client that does not read its replies"_s);
        drop(id);
    }
}

void HelperServer::flush(qint64 id)
{
    Client *c = client(id);
    if (!c)
        return;
    while (!c->out.isEmpty()) {
        const ssize_t sent = ::send(c->fd, c->out.constData(), size_t(c->out.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (sent <= 0) {
            drop(id);
            return;
        }
        c->out.remove(0, sent);
    }
    c->writable->setEnabled(!c->out.isEmpty());
}

void HelperServer::drop(qint64 id)
{
    const auto it = m_clients.find(id);
    if (it == m_clients.end())
        return;
    // Notifiers of a dropped client may be the sender of the running slot.
    it->second->readable->setEnabled(false);
    it->second->writable->setEnabled(false);
    std::unique_ptr<Client> gone = std::move(it->second);
    m_clients.erase(it);
    QTimer::singleShot(0, this, [gone = std::shared_ptr<Client>(std::move(gone))] {});
    m_controller.disconnected(id);
}

} // namespace quendle
