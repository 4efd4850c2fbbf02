#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// How the files of a files clip are classified and labelled.
namespace ClipFiles {

enum class Lead { thumbnail, icon, tile };

// By the file-name extension alone; no file is read.
bool isImage(const QString &path);
bool allImages(const QStringList &paths);
// Whether a rendered preview is worth asking for.
bool wantsThumbnail(const QString &path);
Lead lead(const QString &path, bool exists);
std::optional<QString> moreBadge(qsizetype count);
QString count(qsizetype count, bool images);

} // namespace ClipFiles

} // namespace quendle
