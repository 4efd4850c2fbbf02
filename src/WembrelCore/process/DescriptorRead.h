#pragma once

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace quendle {

// What a descriptor gives from where it stands to its end, at most `limit`
// bytes; an interrupted read is retried. The descriptor stays open.
inline QByteArray readDescriptor(int fd, qsizetype limit)
{
    QByteArray out;
    char buffer[65536];
    while (out.size() < limit) {
        const ssize_t n = ::read(fd, buffer, size_t(std::min<qsizetype>(qsizetype(sizeof buffer), limit - out.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    return out;
}

} // namespace quendle
