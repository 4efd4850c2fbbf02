#include "WembrelClosedLidHelper/MarkerFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle {

namespace {

// Markers are a few bytes; anything longer is not one of ours.
constexpr qsizetype markerReadCap = 256;

bool markerFolderReady(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat st{};
    if (::lstat(native.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (errno != ENOENT)
        return false;
    return ::mkdir(native.constData(), 0700) == 0;
}

} // namespace

bool MarkerFile::parse(const QByteArray &bytes) { return bytes.trimmed() == "prior=1"; }

std::optional<bool> MarkerFile::read(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(markerReadCap + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    return got > markerReadCap ? false : parse(bytes);
}

bool MarkerFile::write(const QString &path, bool prior)
{
    if (!markerFolderReady(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray content = prior ? QByteArrayLiteral("prior=1\n") : QByteArrayLiteral("prior=0\n");
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size() && ::fsync(fd) == 0;
    ::close(fd);
    // rename replaces whatever is at the path, a link included, without following it.
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

void MarkerFile::remove(const QString &path) { ::unlink(QFile::encodeName(path).constData()); }

} // namespace quendle
