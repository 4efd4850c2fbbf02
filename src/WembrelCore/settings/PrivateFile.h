#pragma once

#include <QByteArray>
#include <QString>

namespace quendle {

// Files that hold the user's data: folders 0700, files 0600, both created with
// that mode, files replaced atomically (a reader sees the old or the new bytes)
// and durably (on disk before and after the rename).
namespace PrivateFile {

// Creates the folder (0700) and any missing parents; true when it exists
// afterwards. An existing folder of ours with a looser mode is tightened to 0700.
bool ensureFolder(const QString &folderPath);
// Writes the whole file atomically with mode 0600; on failure `error` says why.
bool write(const QString &filePath, const QByteArray &bytes, QString *error = nullptr);
// Where `write` keeps its temporary copy: this prefix and six characters.
QString temporaryPrefix(const QString &filePath);
// Removes the temporary copies of the file that an interrupted write left
// behind (our own regular files that no live write holds); gives how many.
int removeStaleTemporaries(const QString &filePath);

} // namespace PrivateFile

} // namespace quendle
