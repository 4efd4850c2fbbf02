#include "Wembrel/app/AlertActions.h"

#include "Wembrel/app/NotchAccess.h"
#include "WembrelCore/calendar/MeetingLinkCheck.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace quendle {

void SystemOpener::openUrl(const QUrl &url) { QDesktopServices::openUrl(url); }

void SystemOpener::openTerminal()
{
    for (const QString &name : {QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                                QStringLiteral("konsole"), QStringLiteral("xterm")}) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
}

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

void performPrimary(const AlertPrimary &primary, NotchAccess *notch, DesktopOpener &opener)
{
    switch (primary.kind) {
    case AlertPrimary::Kind::openURL:
        if (mayOpen(primary.url))
            opener.openUrl(primary.url);
        return;
    case AlertPrimary::Kind::join:
        if (const auto link = MeetingLink::validate(primary.url))
            opener.openUrl(link->url);
        return;
    case AlertPrimary::Kind::open:
        if (notch)
            notch->openModule(primary.moduleID);
        return;
    case AlertPrimary::Kind::openTerminal:
        opener.openTerminal();
        return;
    }
}

} // namespace AlertActions

} // namespace quendle
