#pragma once

#include "ClosedLidKit/ClosedLidHelperProtocol.h"
#include "ClosedLidKit/ClosedLidHelperStatus.h"

#include <QString>

#include <optional>

namespace quendle {

// One client connection to the closed-lid daemon. Blocking: call it from a
// background thread. It connects on the first call and stays connected, since
// the daemon ties a hold to the connection; every call answers the decoded
// status, or none when there is no connection, no reply within the time limit
// or a reply that is not a status (the connection is then dropped).
class ClosedLidHelperConnection
{
public:
    explicit ClosedLidHelperConnection(QString socketPath, double replyTimeout = ClosedLidHelperProtocol::replyTimeout);
    ~ClosedLidHelperConnection();
    ClosedLidHelperConnection(const ClosedLidHelperConnection &) = delete;
    ClosedLidHelperConnection &operator=(const ClosedLidHelperConnection &) = delete;

    std::optional<ClosedLidHelperStatus> hold(qint64 leaseSeconds, qint64 hardDeadlineSeconds, qint64 batteryFloor);
    std::optional<ClosedLidHelperStatus> renew();
    std::optional<ClosedLidHelperStatus> release();
    std::optional<ClosedLidHelperStatus> status();
    std::optional<ClosedLidHelperStatus> allowSleep();
    // Closes the connection; the daemon then ends a hold it owns. The next call connects again.
    void disconnect();
    bool isConnected() const { return m_fd >= 0; }

    std::optional<ClosedLidHelperStatus> call(const ClosedLidHelperProtocol::Request &request);

    // Replies are small; anything longer is not a status.
    static constexpr qsizetype maxReply = 65536;

private:
    bool ensureConnected();

    QString m_socketPath;
    double m_timeout;
    int m_fd = -1;
};

} // namespace quendle
