#include "ClosedLidKit/HelperTrust.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle {

namespace {

bool trustOwnedByRootOnly(const struct stat &st)
{
    return st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::optional<QByteArray> HelperTrust::sha256OfFile(const QString &path, bool followLinks)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        hash.addData(QByteArrayView(buffer, n));
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return hash.result().toHex();
}

bool HelperTrust::isDigest(const QByteArray &text)
{
    if (text.size() != 64)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool HelperTrust::isRootOnlyFile(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && trustOwnedByRootOnly(st);
}

bool HelperTrust::isRootSocket(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != 0)
        return false;
    struct stat folder{};
    const QString parent = QFileInfo(path).absolutePath();
    if (::lstat(QFile::encodeName(parent).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return false;
    return trustOwnedByRootOnly(folder);
}

bool HelperTrust::installedHelperValid(const QString &binaryPath, const QByteArray &expectedDigest)
{
    if (!isDigest(expectedDigest) || !isRootOnlyFile(binaryPath))
        return false;
    const auto digest = sha256OfFile(binaryPath, false);
    return digest && *digest == expectedDigest;
}

} // namespace quendle
