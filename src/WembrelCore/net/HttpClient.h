#pragma once

#include "WembrelCore/net/HttpTransport.h"

#include <QString>
#include <QStringList>

namespace quendle {

struct HttpPolicy {
    // Empty: any host.
    QStringList hosts;
    // Lets tests talk plain http to a server on this machine's loopback address.
    bool allowPlainLoopback = false;
};

// The one way out to the web: https only, optionally to a fixed set of hosts.
class HttpClient {
public:
    using Policy = HttpPolicy;

    explicit HttpClient(HttpTransport &transport, Policy policy = {}) : m_transport(transport), m_policy(std::move(policy)) {}

    bool permits(const QUrl &url) const;
    // Refused requests never reach the transport.
    HttpResult send(const HttpRequest &request) const;

private:
    HttpTransport &m_transport;
    Policy m_policy;
};

} // namespace quendle
