#include "WembrelCore/clipboard/ClipHistoryFile.h"

#include "WembrelCore/process/SafeFile.h"
#include "WembrelCore/settings/CorruptFile.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <unistd.h>

namespace quendle::ClipHistoryFile {

namespace {
Q_LOGGING_CATEGORY(lcClipFile, "com.quendle.clipboard")

QString historyPath(const QString &dir)
{
    return QDir(dir).filePath(QLatin1StringView(fileName));
}
} // namespace

bool ensureFolders(const QString &dir)
{
    bool ok = PrivateFile::ensureFolder(dir);
    for (const char *sub : { imagesFolder, blobsFolder })
        ok = PrivateFile::ensureFolder(QDir(dir).filePath(QLatin1StringView(sub))) && ok;
    return ok;
}

Loaded load(const QString &dir, qint64 limit)
{
    const QString path = historyPath(dir);
    Loaded out;
    out.history = ClipHistory::make(limit);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return out;
    const auto bytes = SafeFile::read(path, maxFileBytes);
    // A file that is there but cannot be read is set aside too, never saved over.
    const ClipHistory::Loaded loaded
        = bytes ? ClipHistory::load(*bytes, limit) : ClipHistory::Loaded { out.history, true };
    if (!loaded.corrupt) {
        out.history = loaded.history;
        return out;
    }
    out.corrupt = true;
    out.writable = CorruptFile::quarantine(path);
    qCWarning(lcClipFile, "clipboard history unreadable — moved aside");
    return out;
}

bool save(const QString &dir, const ClipHistory &history)
{
    return PrivateFile::write(historyPath(dir), history.encode());
}

std::optional<QString> sideFilePath(const QString &dir, const char *folder, const QString &name)
{
    if (!ClipItem::isSafeSideFile(name))
        return std::nullopt;
    return QDir(QDir(dir).filePath(QLatin1StringView(folder))).filePath(name);
}

int sweep(const QString &dir, const ClipHistory &history)
{
    if (CorruptFile::hasQuarantined(historyPath(dir)))
        return 0;
    int removed = 0;
    for (const char *folder : { imagesFolder, blobsFolder }) {
        const QDir side(QDir(dir).filePath(QLatin1StringView(folder)));
        const QStringList present = side.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const bool images = folder == imagesFolder;
        for (const QString &name : history.unlistedSideFiles(present, images)) {
            const auto path = sideFilePath(dir, folder, name);
            if (path && ::unlink(QFile::encodeName(*path).constData()) == 0)
                ++removed;
        }
    }
    return removed;
}

} // namespace quendle::ClipHistoryFile
