#include "WembrelCore/settings/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace quendle::PrivateFile {

namespace {
constexpr QFile::Permissions kOwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
} // namespace

bool ensureFolder(const QString &folderPath)
{
    const QFileInfo info(folderPath);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (!QFileInfo(parent).isDir() && !ensureFolder(parent))
        return false;
    return QDir().mkdir(info.absoluteFilePath(), kOwnerFolder) || QFileInfo(folderPath).isDir();
}

bool write(const QString &filePath, const QByteArray &bytes, QString *error)
{
    const QByteArray native = QFile::encodeName(filePath);
    // A new file is created 0600 first: QSaveFile then gives its temporary file the same mode.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.setPermissions(kOwnerReadWrite);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace quendle::PrivateFile
