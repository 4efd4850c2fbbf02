#pragma once

#include <QString>

#include <optional>

namespace quendle {

// The daemon's marker: "prior=0" or "prior=1" and a line feed, mode 0600,
// recording the sleep setting from before its first hold. Links are never
// followed, so a planted link cannot point a root write elsewhere.
namespace MarkerFile {

// None without a readable marker; true only for exactly "prior=1" once trimmed.
std::optional<bool> read(const QString &path);
// Creates the folder (0700) when missing and replaces the file atomically.
bool write(const QString &path, bool prior);
void remove(const QString &path);
// The reading of the marker's bytes.
bool parse(const QByteArray &bytes);

} // namespace MarkerFile

} // namespace quendle
