#include "WembrelCore/agents/JSONLTailer.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quendle {

QJsonObject TailState::toJson() const
{
    // Whole numbers, not doubles: an inode can use all 64 bits.
    return {{QStringLiteral("inode"), qint64(inode)},
            {QStringLiteral("offset"), qint64(offset)},
            {QStringLiteral("size"), qint64(size)},
            {QStringLiteral("skipping"), skipping}};
}

namespace {

std::optional<quint64> tailUnsigned(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const qint64 whole = value.toInteger(-1);
    if (whole >= 0)
        return quint64(whole);
    const double d = value.toDouble();
    // Whole, non-negative and exactly representable.
    if (!(d >= 0) || d > 9007199254740992.0 || d != double(quint64(d)))
        return std::nullopt;
    return quint64(d);
}

// Closes the descriptor whatever path the read takes; a failed close is ignored.
struct TailFd {
    int fd = -1;
    ~TailFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<TailState> TailState::fromJson(const QJsonObject &object)
{
    const auto inode = tailUnsigned(object.value(QLatin1StringView("inode")));
    const auto offset = tailUnsigned(object.value(QLatin1StringView("offset")));
    const auto size = tailUnsigned(object.value(QLatin1StringView("size")));
    const QJsonValue skipping = object.value(QLatin1StringView("skipping"));
    if (!inode || !offset || !size || !skipping.isBool())
        return std::nullopt;
    return TailState{*inode, *offset, *size, skipping.toBool()};
}

namespace JSONLTailer {

RawRead readRaw(const QString &path, const std::optional<TailState> &from, qint64 maxBytes, QByteArray reuse)
{
    const qint64 n = maxBytes < 64 ? 64 : maxBytes;
    RawRead out;
    out.state = from.value_or(TailState{});

    TailFd file;
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0)
        return out;
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        return out;
    const quint64 inode = quint64(st.st_ino);
    const quint64 size = st.st_size < 0 ? 0 : quint64(st.st_size);

    quint64 offset = 0;
    bool skipping = false;
    if (!from || from->inode != inode || size < from->offset) {
        if (size == 0) {
            out.state = TailState{inode, 0, 0, false};
            return out;
        }
    } else {
        offset = from->offset;
        skipping = from->skipping;
        if (offset >= size) {
            out.state = TailState{inode, offset, size, skipping};
            return out;
        }
    }
    out.state = TailState{inode, offset, size, skipping};

    if (::lseek(file.fd, off_t(offset), SEEK_SET) == off_t(-1))
        return out;
    // Never more than the file holds: a 4 MiB buffer for a short tail is waste.
    const qint64 want = qint64(qMin<quint64>(quint64(n), size - offset));
    out.chunk = std::move(reuse);
    out.chunk.resize(qsizetype(want));
    ssize_t got;
    do {
        got = ::read(file.fd, out.chunk.data(), size_t(want));
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        out.chunk.clear();
        return out;
    }
    out.chunk.truncate(qsizetype(got));
    const char *data = out.chunk.constData();
    const qsizetype len = out.chunk.size();

    qsizetype start = 0;
    qsizetype discarded = 0;
    if (skipping) {
        const void *nl = std::memchr(data, '\n', size_t(len));
        if (!nl) {
            offset += quint64(len);
            out.state = TailState{inode, offset, size, true};
            out.more = offset < size;
            return out;
        }
        start = static_cast<const char *>(nl) - data + 1;
        discarded = start;
    }

    const void *lastNl = start < len ? ::memrchr(data + start, '\n', size_t(len - start)) : nullptr;
    if (lastNl) {
        const qsizetype j = static_cast<const char *>(lastNl) - data;
        qsizetype pos = start;
        while (pos <= j) {
            const char *nl = static_cast<const char *>(std::memchr(data + pos, '\n', size_t(j + 1 - pos)));
            const qsizetype end = nl - data;
            if (end > pos)
                out.lines.append(QByteArrayView(data + pos, end - pos));
            pos = end + 1;
        }
        offset += quint64(j + 1);
        out.state = TailState{inode, offset, size, false};
        out.more = offset < size;
    } else if (len < n) {
        offset += quint64(discarded);
        out.state = TailState{inode, offset, size, false};
        out.more = false;
    } else if (discarded > 0) {
        offset += quint64(discarded);
        out.state = TailState{inode, offset, size, false};
        out.more = offset < size;
    } else {
        offset += quint64(len);
        out.state = TailState{inode, offset, size, true};
        out.more = offset < size;
    }
    return out;
}

TextRead read(const QString &path, const std::optional<TailState> &from, qint64 maxBytes)
{
    const RawRead raw = readRaw(path, from, maxBytes);
    TextRead out;
    out.state = raw.state;
    out.more = raw.more;
    out.lines.reserve(raw.lines.size());
    for (const QByteArrayView line : raw.lines)
        out.lines.append(QString::fromUtf8(line));
    return out;
}

bool contains(QByteArrayView data, QByteArrayView needle)
{
    if (needle.isEmpty() || data.size() < needle.size())
        return false;
    // glibc's memmem is several times faster than a generic search: this runs over every transcript byte.
    return ::memmem(data.data(), size_t(data.size()), needle.data(), size_t(needle.size())) != nullptr;
}

bool contains(QByteArrayView data, const QString &needle)
{
    return contains(data, QByteArrayView(needle.toUtf8()));
}

} // namespace JSONLTailer

} // namespace quendle
