#pragma once

#include <QByteArray>
#include <QString>

namespace quendle {

// Files that hold the user's data: folders 0700, files 0600, both created with
// that mode, files replaced atomically (a reader sees the old or the new bytes).
namespace PrivateFile {

// Creates the folder (0700) and any missing parents; true when it exists afterwards.
bool ensureFolder(const QString &folderPath);
// Writes the whole file atomically with mode 0600; on failure `error` says why.
bool write(const QString &filePath, const QByteArray &bytes, QString *error = nullptr);

} // namespace PrivateFile

} // namespace quendle
