#include "WembrelCore/net/HttpClient.h"

namespace quendle {

namespace {

bool isLoopbackHost(const QString &host)
{
    return host == QLatin1StringView("127.0.0.1") || host == QLatin1StringView("::1")
        || host == QLatin1StringView("localhost");
}

} // namespace

bool HttpClient::permits(const QUrl &url) const
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme();
    const bool https = scheme == QLatin1StringView("https");
    const bool plainLoopback =
        m_policy.allowPlainLoopback && scheme == QLatin1StringView("http") && isLoopbackHost(url.host());
    if (!https && !plainLoopback)
        return false;
    return m_policy.hosts.isEmpty() || plainLoopback || m_policy.hosts.contains(url.host());
}

HttpResult HttpClient::send(const HttpRequest &request) const
{
    if (!permits(request.url))
        return HttpResult::failure(HttpError::Kind::refused);
    return m_transport.perform(request);
}

} // namespace quendle
