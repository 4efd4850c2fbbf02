#include "Wembrel/app/AlertActions.h"

#include "Wembrel/app/NotchAccess.h"
#include "WembrelCore/calendar/MeetingLinkCheck.h"


namespace quendle {

namespace AlertActions {

bool mayOpen(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    return scheme == u"quendle";
}

void performPrimary(const AlertCardPlan::Primary &primary, NotchAccess *notch, DesktopOpener &opener)
{
    switch (primary.kind) {
    case AlertCardPlan::Primary::Kind::openURL:
        if (mayOpen(primary.url))
            opener.openUrl(primary.url);
        return;
    case AlertCardPlan::Primary::Kind::join:
        if (const auto link = MeetingLink::validate(primary.url))
            opener.openUrl(link->url);
        return;
    case AlertCardPlan::Primary::Kind::open:
        if (notch)
            notch->openModule(primary.moduleID);
        return;
    case AlertCardPlan::Primary::Kind::openTerminal:
        opener.openTerminal();
        return;
    }
}

} // namespace AlertActions

} // namespace quendle
