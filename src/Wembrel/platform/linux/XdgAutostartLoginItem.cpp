#include "platform/linux/XdgAutostartLoginItem.h"

#include "app/AppBundle.h"
#include "settings/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quendle {

XdgAutostartLoginItem::XdgAutostartLoginItem(QString executable) : m_executable(std::move(executable)) {}

QString XdgAutostartLoginItem::entryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The base directory spec ignores relative values.
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/") + LoginItemEntry::fileName;
}

LoginItemStatus XdgAutostartLoginItem::status() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return LoginItemStatus::notRegistered;
    return LoginItemEntry::statusOf(file.read(256 * 1024));
}

std::optional<QString> XdgAutostartLoginItem::registerItem()
{
    const QString executable = m_executable.isEmpty() ? AppBundle::executablePath() : m_executable;
    const auto bytes = LoginItemEntry::entry(executable);
    if (!bytes)
        return QStringLiteral("the program's location cannot be used in an autostart entry.");
    const QString path = entryPath();
    if (!PrivateFile::ensureFolder(QFileInfo(path).absolutePath()))
        return QStringLiteral("the autostart folder could not be created.");
    QString error;
    if (!PrivateFile::write(path, *bytes, &error))
        return QStringLiteral("the autostart entry could not be written (%1).").arg(error);
    return std::nullopt;
}

std::optional<QString> XdgAutostartLoginItem::unregisterItem()
{
    QFile file(entryPath());
    if (!file.exists() || file.remove())
        return std::nullopt;
    return QStringLiteral("the autostart entry could not be removed (%1).").arg(file.errorString());
}

} // namespace quendle
