#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendle {

// Reads small files that others control: regular files only, never through a
// symbolic link in the last place, never blocking on a pipe or device, and
// never more than the caller's limit.
namespace SafeFile {

// None when the path is not a regular file, is larger than `max`, or cannot be read.
std::optional<QByteArray> read(const QString &path, qint64 max);
// None when the path is not a regular file.
std::optional<qint64> size(const QString &path);

} // namespace SafeFile

} // namespace quendle
