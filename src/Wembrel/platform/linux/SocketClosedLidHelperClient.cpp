#include "Wembrel/platform/linux/SocketClosedLidHelperClient.h"

#include "ClosedLidKit/ClosedLidHelper.h"
#include "ClosedLidKit/ClosedLidHelperConnection.h"
#include "ClosedLidKit/HelperTrust.h"
#include "WembrelCore/foundation/SerialQueue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

struct SocketClosedLidHelperClient::State {
    // Held for each call: the client's end waits for a call in flight, so none
    // runs on into the process's exit.
    std::mutex lock;
    bool ended = false;
    std::unique_ptr<ClosedLidHelperConnection> connection;
};

SocketClosedLidHelperClient::Paths SocketClosedLidHelperClient::installedPaths()
{
    return {ClosedLidHelper::socketPath, ClosedLidHelper::installedBinary, ClosedLidHelper::installedService,
            ClosedLidHelper::installedSocket};
}

SocketClosedLidHelperClient::SocketClosedLidHelperClient(Paths paths, QByteArray expectedDigest, bool checkOwnership)
    : m_paths(std::move(paths)),
      m_expected(std::move(expectedDigest)),
      m_checkOwnership(checkOwnership),
      m_state(std::make_shared<State>()),
      m_queue(std::make_unique<SerialQueue>(u"com.quendle.closedlid.client"_s))
{
}

SocketClosedLidHelperClient::~SocketClosedLidHelperClient()
{
    const std::lock_guard<std::mutex> held(m_state->lock);
    m_state->ended = true;
    // Closing the connection ends a hold the daemon keeps for it.
    m_state->connection.reset();
}

bool SocketClosedLidHelperClient::helperInstalled() const
{
    return QFileInfo::exists(m_paths.binary) && QFileInfo::exists(m_paths.serviceUnit)
        && QFileInfo::exists(m_paths.socketUnit);
}

bool SocketClosedLidHelperClient::hasIdentity() const
{
    return HelperTrust::isDigest(m_expected);
}

bool SocketClosedLidHelperClient::installedHelperValid() const
{
    if (!m_checkOwnership) {
        const auto digest = HelperTrust::sha256OfFile(m_paths.binary, false);
        return hasIdentity() && digest && *digest == m_expected;
    }
    return HelperTrust::installedHelperValid(m_paths.binary, m_expected);
}

void SocketClosedLidHelperClient::call(int kind, qint64 lease, qint64 deadline, qint64 floor, QObject *context,
                                       Reply reply)
{
    QPointer<QObject> guard(context);
    const std::shared_ptr<State> state = m_state;
    const Paths paths = m_paths;
    const bool checkOwnership = m_checkOwnership;
    const bool trusted = helperInstalled() && hasIdentity() && installedHelperValid();
    m_queue->async([=] {
        const std::lock_guard<std::mutex> held(state->lock);
        if (state->ended)
            return;
        std::optional<ClosedLidHelperStatus> status;
        // Only a root-owned socket of a trusted daemon is spoken to.
        const bool socketTrusted = !checkOwnership || HelperTrust::isRootSocket(paths.socket);
        if (!state->connection && trusted && socketTrusted)
            state->connection = std::make_unique<ClosedLidHelperConnection>(paths.socket);
        if (state->connection) {
            ClosedLidHelperProtocol::Request request;
            request.call = ClosedLidHelperProtocol::Call(kind);
            request.leaseSeconds = lease;
            request.hardDeadlineSeconds = deadline;
            request.batteryFloor = floor;
            status = state->connection->call(request);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, reply, status] {
                if (guard && reply)
                    reply(status);
            },
            Qt::QueuedConnection);
    });
}

void SocketClosedLidHelperClient::status(QObject *context, Reply reply)
{
    call(int(ClosedLidHelperProtocol::Call::status), 0, 0, 0, context, std::move(reply));
}

void SocketClosedLidHelperClient::hold(qint64 leaseSeconds, qint64 hardDeadlineSeconds, qint64 batteryFloor,
                                       QObject *context, Reply reply)
{
    call(int(ClosedLidHelperProtocol::Call::hold), leaseSeconds, hardDeadlineSeconds, batteryFloor, context,
         std::move(reply));
}

void SocketClosedLidHelperClient::renew(QObject *context, Reply reply)
{
    call(int(ClosedLidHelperProtocol::Call::renew), 0, 0, 0, context, std::move(reply));
}

void SocketClosedLidHelperClient::release(QObject *context, Reply reply)
{
    call(int(ClosedLidHelperProtocol::Call::release), 0, 0, 0, context, std::move(reply));
}

void SocketClosedLidHelperClient::allowSleep(QObject *context, Reply reply)
{
    call(int(ClosedLidHelperProtocol::Call::allowSleep), 0, 0, 0, context, std::move(reply));
}

void SocketClosedLidHelperClient::disconnect()
{
    const std::shared_ptr<State> state = m_state;
    m_queue->async([state] {
        const std::lock_guard<std::mutex> held(state->lock);
        state->connection.reset();
    });
}

} // namespace quendle
