#include "WembrelCore/process/ExecutableLocator.h"

#include "WembrelCore/calendar/BrewTool.h"
#include "WembrelCore/process/ChildSpawn.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace quendle::ExecutableLocator {

namespace {

QString userHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return QString::fromLocal8Bit(found->pw_dir);
    return QDir::homePath();
}

QHash<QString, QString> processEnvironment()
{
    QHash<QString, QString> out;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList keys = env.keys();
    for (const QString &key : keys)
        out.insert(key, env.value(key));
    return out;
}

} // namespace

QStringList computeSearchPaths(const QString &home, const std::optional<QString> &brewPrefix,
                               const std::function<bool(const QString &)> &isDirectory)
{
    QStringList paths{QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
                      QStringLiteral("/sbin")};
    if (brewPrefix) {
        paths.append(*brewPrefix + QStringLiteral("/bin"));
        paths.append(*brewPrefix + QStringLiteral("/sbin"));
    }
    const QStringList candidates{
        QStringLiteral("/opt/local/bin"),
        home + QStringLiteral("/.nix-profile/bin"),
        QStringLiteral("/nix/var/nix/profiles/default/bin"),
        QStringLiteral("/run/current-system/sw/bin"),
        home + QStringLiteral("/.local/share/mise/shims"),
        home + QStringLiteral("/.asdf/shims"),
        home + QStringLiteral("/.volta/bin"),
        home + QStringLiteral("/.orbstack/bin"),
        QStringLiteral("/Applications/Docker.app/Contents/Resources/bin"),
        home + QStringLiteral("/.docker/bin"),
        home + QStringLiteral("/.rd/bin"),
        home + QStringLiteral("/.local/bin"),
        home + QStringLiteral("/.bun/bin"),
        home + QStringLiteral("/.cargo/bin"),
        home + QStringLiteral("/go/bin"),
    };
    for (const QString &candidate : candidates) {
        if (isDirectory(candidate))
            paths.append(candidate);
    }
    paths.removeDuplicates(); // keeps the first occurrence
    return paths;
}

const QStringList &searchPaths()
{
    static const QStringList paths = computeSearchPaths(userHome(), BrewTool::findPrefix(processEnvironment()), [](const QString &path) {
        return QFileInfo(path).isDir();
    });
    return paths;
}

const QByteArray &searchPathVariable()
{
    static const QByteArray joined = searchPaths().join(QLatin1Char(':')).toUtf8();
    return joined;
}

std::optional<QString> find(const QString &name, const QStringList &folders)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (ChildSpawn::isExecutableFile(path))
            return path;
    }
    return std::nullopt;
}

std::optional<QString> find(const QString &name)
{
    return find(name, searchPaths());
}

} // namespace quendle::ExecutableLocator
