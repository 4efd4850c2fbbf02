#include "WembrelCore/calendar/MeetingLinkCheck.h"

namespace quendle::MeetingLink {

namespace {

bool isHostOrSubdomain(const QString &host, const QString &domain)
{
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

} // namespace

std::optional<Link> validate(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != u"https" || !url.userInfo().isEmpty())
        return std::nullopt;
    const QString host = url.host().toLower();
    if (isHostOrSubdomain(host, QStringLiteral("zoom.us")))
        return Link{Service::zoom, url, std::nullopt};
    if (host == u"meet.google.com")
        return Link{Service::meet, url, std::nullopt};
    if (isHostOrSubdomain(host, QStringLiteral("teams.microsoft.com")) || host == u"teams.live.com")
        return Link{Service::teams, url, std::nullopt};
    if (isHostOrSubdomain(host, QStringLiteral("webex.com")))
        return Link{Service::webex, url, std::nullopt};
    return std::nullopt;
}

} // namespace quendle::MeetingLink
