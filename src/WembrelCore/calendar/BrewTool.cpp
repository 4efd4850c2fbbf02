#include "WembrelCore/calendar/BrewTool.h"

#include <QFileInfo>

namespace quendle::BrewTool {

namespace {

bool holdsBrew(const QString &prefix)
{
    return QFileInfo::exists(prefix + QStringLiteral("/bin/brew"));
}

} // namespace

QStringList defaultPrefixes()
{
    // The last one is where Homebrew installs itself on Linux.
    return {QStringLiteral("/opt/homebrew"), QStringLiteral("/usr/local"),
            QStringLiteral("/home/linuxbrew/.linuxbrew")};
}

std::optional<QString> findPrefix(const QHash<QString, QString> &environment)
{
    return findPrefix(environment, defaultPrefixes());
}

std::optional<QString> findPrefix(const QHash<QString, QString> &environment, const QStringList &defaults)
{
    const QString given = environment.value(QStringLiteral("HOMEBREW_PREFIX"));
    if (!given.isEmpty())
        return holdsBrew(given) ? std::optional<QString>(given) : std::nullopt;
    for (const QString &prefix : defaults) {
        if (holdsBrew(prefix))
            return prefix;
    }
    return std::nullopt;
}

} // namespace quendle::BrewTool
