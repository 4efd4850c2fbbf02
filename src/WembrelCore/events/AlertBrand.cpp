#include "WembrelCore/events/AlertBrand.h"

#include "WembrelCore/calendar/MeetingLinkCheck.h"

namespace quendle {

std::optional<Brand> Brands::forModule(const QString &moduleID)
{
    if (moduleID == u"git")
        return Brand::github;
    if (moduleID == u"docker")
        return Brand::docker;
    if (moduleID == u"brew")
        return Brand::homebrew;
    return std::nullopt;
}

std::optional<Brand> brandForAlert(const QString &moduleID, const std::optional<AlertRecord::Action> &action)
{
    if (action) {
        if (const auto *join = std::get_if<AlertRecord::Join>(&*action)) {
            if (const auto link = MeetingLink::validate(join->url)) {
                switch (link->service) {
                case MeetingLink::Service::zoom:
                    return Brand::zoom;
                case MeetingLink::Service::meet:
                    return Brand::meet;
                case MeetingLink::Service::teams:
                    return Brand::teams;
                case MeetingLink::Service::webex:
                    return std::nullopt;
                }
            }
        }
    }
    return Brands::forModule(moduleID);
}

bool isLocalWebURL(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return false;
    const QString host = url.host().toLower();
    return host == u"localhost" || host == u"127.0.0.1" || host == u"[::1]" || host == u"::1";
}

} // namespace quendle
