#include "WembrelCore/process/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::SafeFile {

namespace {

// Closes the descriptor on every path.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool openRegular(const QString &path, Descriptor &descriptor, qint64 &recordedSize)
{
    const QByteArray native = path.toUtf8();
    if (native.isEmpty())
        return false;
    descriptor.fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor.fd < 0)
        return false;
    struct stat info {};
    if (::fstat(descriptor.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    recordedSize = qint64(info.st_size);
    return true;
}

} // namespace

std::optional<QByteArray> read(const QString &path, qint64 max)
{
    Descriptor descriptor;
    qint64 recordedSize = 0;
    if (max < 0 || !openRegular(path, descriptor, recordedSize) || recordedSize > max)
        return std::nullopt;
    // Read up to one byte more than allowed, to tell a file that grew since it
    // was measured; the buffer starts at the measured size, not at `max`.
    const qint64 limit = max + 1;
    QByteArray data(qsizetype(std::min(limit, recordedSize + 1)), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (filled >= limit)
                break;
            data.resize(qsizetype(std::min<qint64>(limit, qint64(filled) * 2 + 4096)));
        }
        const ssize_t got = ::read(descriptor.fd, data.data() + filled, std::size_t(data.size() - filled));
        if (got > 0) {
            filled += got;
            continue;
        }
        if (got == 0)
            break;
        if (errno == EINTR)
            continue;
        return std::nullopt;
    }
    if (filled > max)
        return std::nullopt;
    data.truncate(filled);
    return data;
}

std::optional<qint64> size(const QString &path)
{
    Descriptor descriptor;
    qint64 recordedSize = 0;
    if (!openRegular(path, descriptor, recordedSize))
        return std::nullopt;
    return recordedSize;
}

} // namespace quendle::SafeFile
