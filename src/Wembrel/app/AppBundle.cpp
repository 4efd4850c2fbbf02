#include "Wembrel/app/AppBundle.h"

#include "WembrelCore/foundation/BuildInfo.h"
#include "WembrelCore/integrations/KnownPaths.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace quendle::AppBundle {

const QString &identifier()
{
    static const QString id = BuildInfo::isRelease ? releaseIdentifier : developmentPrefix + QStringLiteral("dev");
    return id;
}

const QString &version()
{
    static const QString text = QString::fromLatin1(BuildInfo::version);
    return text;
}

bool isRelease() { return BuildInfo::isRelease; }

bool isDevelopment(const QString &id) { return id.startsWith(developmentPrefix) && id.size() > developmentPrefix.size(); }

bool isDevelopment() { return isDevelopment(identifier()); }

bool isHarness(bool requested, const QStringList &arguments)
{
    if (requested)
        return true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).startsWith(QStringLiteral("--")))
            return true;
    }
    return false;
}

bool harnessRequested() { return isDevelopment() && qgetenv("WEMBREL_HARNESS") == "1"; }

bool isHarness(const QStringList &arguments) { return isHarness(harnessRequested(), arguments); }

QString supportRoot(bool harness, const QString &home, qint64 pid, const QString &tempFolder)
{
    if (harness)
        return QDir::cleanPath(tempFolder) + QStringLiteral("/quendle-harness-") + QString::number(pid);
    return KnownPaths::dataHome(home);
}

QString supportRoot(const QStringList &arguments)
{
    return supportRoot(isHarness(arguments), QDir::homePath(), ::getpid(), QDir::tempPath());
}

QString dataFolder(const QStringList &arguments)
{
    return supportRoot(arguments) + QLatin1Char('/') + KnownPaths::dataFolder();
}

QString executablePath()
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.symLinkTarget();
    return target.isEmpty() ? installedFallback : target;
}

} // namespace quendle::AppBundle
