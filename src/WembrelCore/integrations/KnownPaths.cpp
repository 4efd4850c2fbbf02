#include "WembrelCore/integrations/KnownPaths.h"

#include "WembrelCore/foundation/BuildInfo.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace quendle::KnownPaths {

namespace {

QString baseFolder(const char *variable, const QString &home, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return home + fallback;
}

} // namespace

QString dataFolder(const std::optional<QString> &bundleID)
{
    static const QString devPrefix = u"com.quendle.app."_s;
    if (!bundleID || !bundleID->startsWith(devPrefix) || bundleID->size() <= devPrefix.size())
        return u"Quendle"_s;
    const QString rest = bundleID->mid(devPrefix.size());
    for (char32_t cp : rest.toUcs4()) {
        if (!QChar::isLetterOrNumber(cp) && cp != U'-')
            return u"Quendle"_s;
    }
    return u"Quendle-"_s + rest;
}

const QString &dataFolder()
{
    static const QString name = dataFolder(QString::fromLatin1(BuildInfo::bundleIdentifier));
    return name;
}

const QString &appSupportDisplay()
{
    static const QString text = [] {
        const QString home = QDir::homePath();
        return display(dataHome(home) + u'/' + dataFolder(), home);
    }();
    return text;
}

QString dataHome(const QString &home) { return baseFolder("XDG_DATA_HOME", home, u"/.local/share"_s); }
QString configHome(const QString &home) { return baseFolder("XDG_CONFIG_HOME", home, u"/.config"_s); }
QString cacheHome(const QString &home) { return baseFolder("XDG_CACHE_HOME", home, u"/.cache"_s); }

QString inbox(const QString &home) { return dataHome(home) + u'/' + dataFolder() + u"/inbox"_s; }

QString display(const QString &path, const QString &home)
{
    if (home.isEmpty() || home == u"/"_s)
        return path;
    if (path == home)
        return u"~"_s;
    if (path.startsWith(home + u'/'))
        return u"~"_s + path.mid(home.size());
    return path;
}

} // namespace quendle::KnownPaths
