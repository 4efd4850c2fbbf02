#include "WembrelCore/settings/LegacyMigration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace quendle::LegacyMigration {

namespace {

// A copy failure: the description that ends up in the report.
struct CopyError {
    QString message;
};

bool isEmptyPlaceholder(const QFileInfo &info)
{
    if (!info.isFile() || info.isSymLink() || info.size() > 16)
        return false;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    return text.isEmpty() || text == u"[]" || text == u"{}";
}

std::optional<mode_t> folderMode(const QString &path, std::optional<CopyError> &error)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        error = CopyError{QStringLiteral("Could not read the permissions of “%1”: %2")
                              .arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(std::strerror(errno)))};
        return std::nullopt;
    }
    return st.st_mode & 07777;
}

bool makeFolder(const QString &path, mode_t mode, std::optional<CopyError> &error)
{
    const QByteArray native = QFile::encodeName(path);
    // mkdir honours the umask; the folder then gets exactly the old folder's mode.
    if (::mkdir(native.constData(), mode) != 0 || ::chmod(native.constData(), mode) != 0) {
        error = CopyError{QStringLiteral("Could not create the folder “%1”: %2")
                              .arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(std::strerror(errno)))};
        return false;
    }
    return true;
}

bool copyFile(const QString &source, const QString &destination, std::optional<CopyError> &error)
{
    QFile file(source);
    if (!file.copy(destination)) {
        error = CopyError{QStringLiteral("Could not copy “%1”: %2").arg(QFileInfo(source).fileName(), file.errorString())};
        return false;
    }
    return true;
}

// Copies the folder's contents; the number of items created, or none after an error.
std::optional<int> copyContents(const QString &source, const QString &destination, bool topLevel,
                                std::optional<CopyError> &error)
{
    const QDir folder(source);
    if (!folder.exists() || !folder.isReadable()) {
        error = CopyError{QStringLiteral("Could not list “%1”").arg(QFileInfo(source).fileName())};
        return std::nullopt;
    }
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    int count = 0;
    for (const QString &name : names) {
        if (topLevel && name == u"inbox")
            continue;
        if (name.contains(u".sb-"))
            continue;
        const QString s = source + QLatin1Char('/') + name;
        const QString d = destination + QLatin1Char('/') + name;
        const QFileInfo sInfo(s);
        const QFileInfo dInfo(d);
        const bool dExists = dInfo.exists() || dInfo.isSymLink();

        if (sInfo.isSymLink()) {
            // Copied as a link: following it could leave the folder or loop forever.
            if (dExists)
                continue;
            if (!QFile::link(sInfo.symLinkTarget(), d)) {
                error = CopyError{QStringLiteral("Could not copy the link “%1”").arg(name)};
                return std::nullopt;
            }
            ++count;
        } else if (sInfo.isDir()) {
            if (dExists && !dInfo.isDir())
                continue;
            if (!dExists) {
                const auto mode = folderMode(s, error);
                if (!mode || !makeFolder(d, *mode, error))
                    return std::nullopt;
                ++count;
            }
            const auto inner = copyContents(s, d, false, error);
            if (!inner)
                return std::nullopt;
            count += *inner;
        } else if (sInfo.isFile()) {
            if (!dExists) {
                if (!copyFile(s, d, error))
                    return std::nullopt;
                ++count;
            } else if (dInfo.isFile() && !dInfo.isSymLink() && isEmptyPlaceholder(dInfo) && !isEmptyPlaceholder(sInfo)) {
                if (!QFile::remove(d)) {
                    error = CopyError{QStringLiteral("Could not replace “%1”").arg(name)};
                    return std::nullopt;
                }
                if (!copyFile(s, d, error))
                    return std::nullopt;
                ++count;
            }
        }
        // Sockets, pipes and devices are skipped: a pipe would block the copy for good.
    }
    return count;
}

QString xdgHome(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty() || QDir::isRelativePath(value))
        return QDir::homePath() + fallback;
    return value;
}

} // namespace

std::optional<Report> run(const std::optional<QList<QPair<QString, QVariant>>> &old, UserDefaults &into,
                          const QString &oldFolder, const QString &newFolder)
{
    if (into.boolean(markerKey).value_or(false))
        return std::nullopt;

    Report report;
    if (old) {
        for (const auto &[key, value] : *old)
            into.setValue(key, value);
        report.keys = int(old->size());
    }

    const QFileInfo oldInfo(oldFolder);
    if (oldInfo.exists()) {
        const bool newExisted = QFileInfo::exists(newFolder);
        std::optional<CopyError> error;
        bool ready = true;
        if (!newExisted) {
            // The data folder is private whatever the old one allowed.
            const QString parent = QFileInfo(newFolder).absolutePath();
            if (!QDir().mkpath(parent)) {
                error = CopyError{QStringLiteral("Could not create the folder “%1”").arg(QFileInfo(parent).fileName())};
                ready = false;
            } else {
                ready = makeFolder(newFolder, 0700, error);
            }
        }
        const std::optional<int> copied = ready ? copyContents(oldFolder, newFolder, true, error) : std::nullopt;
        if (copied) {
            report.copiedItems = *copied;
            report.copiedFolder = *copied > 0;
        } else {
            if (!newExisted)
                QDir(newFolder).removeRecursively();
            report.copiedItems = 0;
            report.copiedFolder = false;
            report.folderError = error ? error->message : QStringLiteral("The folder could not be copied.");
        }
    }

    into.setBoolean(markerKey, true);
    return report;
}

QString dataHome()
{
    return xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString oldFolderPath()
{
    return dataHome() + QLatin1Char('/') + oldDataFolder;
}

QString newFolderPath()
{
    return dataHome() + QStringLiteral("/Quendle");
}

std::optional<Report> runForCurrentUser(UserDefaults &into)
{
    if (into.boolean(markerKey).value_or(false))
        return std::nullopt;
    return run(into.persistentDomain(oldBundleID), into, oldFolderPath(), newFolderPath());
}

QString describe(const Report &report)
{
    QString line = QStringLiteral("migration: %1 preferences copied, ").arg(report.keys);
    line += report.copiedFolder ? QStringLiteral("%1 items copied").arg(report.copiedItems) : QStringLiteral("not copied");
    if (report.folderError)
        line += QStringLiteral(" (%1)").arg(*report.folderError);
    return line;
}

} // namespace quendle::LegacyMigration
