#include "Wembrel/platform/linux/SystemOpener.h"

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

} // namespace quendle
