#include "ClosedLidKit/ClosedLidHelperConnection.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quendle {

using ClosedLidHelperProtocol::Call;
using ClosedLidHelperProtocol::Request;

ClosedLidHelperConnection::ClosedLidHelperConnection(QString socketPath, double replyTimeout)
    : m_socketPath(std::move(socketPath)), m_timeout(replyTimeout)
{}

ClosedLidHelperConnection::~ClosedLidHelperConnection() { disconnect(); }

void ClosedLidHelperConnection::disconnect()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool ClosedLidHelperConnection::ensureConnected()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

std::optional<ClosedLidHelperStatus> ClosedLidHelperConnection::call(const Request &request)
{
    if (!ensureConnected())
        return std::nullopt;
    const QDeadlineTimer deadline(qint64(m_timeout * 1000));

    const QByteArray line = ClosedLidHelperProtocol::encodeRequest(request);
    qsizetype sent = 0;
    while (sent < line.size()) {
        const ssize_t n = ::send(m_fd, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            disconnect();
            return std::nullopt;
        }
        sent += n;
    }

    QByteArray reply;
    while (!reply.contains('\n')) {
        if (reply.size() > maxReply || deadline.hasExpired()) {
            disconnect();
            return std::nullopt;
        }
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::max<qint64>(1, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            disconnect();
            return std::nullopt;
        }
        reply.append(buffer, n);
    }
    // One reply per request: anything after the line feed breaks the exchange.
    const qsizetype end = reply.indexOf('\n');
    if (end != reply.size() - 1) {
        disconnect();
        return std::nullopt;
    }
    reply.chop(1);
    auto status = ClosedLidHelperStatus::decode(reply);
    if (!status)
        disconnect();
    return status;
}

std::optional<ClosedLidHelperStatus> ClosedLidHelperConnection::hold(qint64 leaseSeconds, qint64 hardDeadlineSeconds,
                                                                     qint64 batteryFloor)
{
    return call(Request{Call::hold, leaseSeconds, hardDeadlineSeconds, batteryFloor});
}

std::optional<ClosedLidHelperStatus> ClosedLidHelperConnection::renew() { return call(Request{Call::renew}); }
std::optional<ClosedLidHelperStatus> ClosedLidHelperConnection::release() { return call(Request{Call::release}); }
std::optional<ClosedLidHelperStatus> ClosedLidHelperConnection::status() { return call(Request{Call::status}); }
std::optional<ClosedLidHelperStatus> ClosedLidHelperConnection::allowSleep() { return call(Request{Call::allowSleep}); }

} // namespace quendle
