#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendle {

// File checks both sides make before they trust each other: in place of code
// signatures, ownership and modes plus the SHA-256 of the other's executable.
namespace HelperTrust {

// Lower-case hexadecimal SHA-256 of the file's bytes; none when it cannot be read.
// Links are followed only when asked (/proc/PID/exe is one).
std::optional<QByteArray> sha256OfFile(const QString &path, bool followLinks);
// A 64-digit lower-case hexadecimal digest.
bool isDigest(const QByteArray &text);
// A regular file (not a link) owned by root that group and others cannot write.
bool isRootOnlyFile(const QString &path);
// A socket owned by root in a root-owned folder that group and others cannot
// write, so nobody else can have put it there.
bool isRootSocket(const QString &path);
// The installed daemon is root-only and is the build the app expects. A build
// without an expected digest trusts no daemon.
bool installedHelperValid(const QString &binaryPath, const QByteArray &expectedDigest);

} // namespace HelperTrust

} // namespace quendle
