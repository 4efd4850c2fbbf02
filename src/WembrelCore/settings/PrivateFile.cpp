#include "WembrelCore/settings/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::PrivateFile {

namespace {
constexpr QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString errorText(const char *what, int error)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error)));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += written;
    }
    return true;
}
} // namespace

bool ensureFolder(const QString &folderPath)
{
    const QFileInfo info(folderPath);
    if (info.isDir()) {
        // One made earlier, or by someone else, with a looser mode: ours only.
        const QByteArray native = QFile::encodeName(info.absoluteFilePath());
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
            && (st.st_mode & 077) != 0)
            ::chmod(native.constData(), 0700);
        return true;
    }
    const QString parent = info.absolutePath();
    if (!QFileInfo(parent).isDir() && !ensureFolder(parent))
        return false;
    return QDir().mkdir(info.absoluteFilePath(), kOwnerFolder) || QFileInfo(folderPath).isDir();
}

QString temporaryPrefix(const QString &filePath) { return filePath + QStringLiteral(".tmp-"); }

bool write(const QString &filePath, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(filePath);
    // Created 0600 by mkostemp, beside the target so the rename stays on one file system.
    QByteArray temporary = QFile::encodeName(temporaryPrefix(info.absoluteFilePath())) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errorText("cannot create a temporary file", errno);
        return false;
    }
    // Held while the temporary exists, so start-up clean-up leaves a live write alone.
    ::flock(fd, LOCK_EX);
    const auto fail = [&](const char *what) {
        const int saved = errno;
        ::unlink(temporary.constData());
        ::close(fd);
        if (error)
            *error = errorText(what, saved);
        return false;
    };
    if (!writeAll(fd, bytes))
        return fail("cannot write");
    // On disk before it takes the name: a power loss must not leave an empty file.
    if (::fsync(fd) != 0)
        return fail("cannot flush");
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail("cannot replace the file");
    ::close(fd);
    // And the new name on disk too.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

int removeStaleTemporaries(const QString &filePath)
{
    const QFileInfo info(filePath);
    const QDir folder = info.absoluteDir();
    // Ours ("NAME.tmp-XXXXXX"), and those earlier versions left ("NAME.XXXXXX",
    // random letters and digits: a word such as ".backup" is not one of them).
    const QRegularExpression ours(QStringLiteral("^") + QRegularExpression::escape(info.fileName())
                                  + QStringLiteral("\\.(?:tmp-[A-Za-z0-9]{6}|(?=[a-z]*[A-Z0-9])[A-Za-z0-9]{6})$"));
    int removed = 0;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!ours.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // Only our own regular files, and only when no writer holds them.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace quendle::PrivateFile
