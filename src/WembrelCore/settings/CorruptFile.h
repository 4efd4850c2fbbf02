#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace quendle {

// A data file that no longer reads back is moved aside under a dated name
// ("alerts.json.corrupt-20260203-093005"), so the feature can start empty
// without overwriting what the user had. Stateless; callable from any thread.
namespace CorruptFile {

// True for empty data or data made only of spaces, tabs, CR and LF.
bool isBlank(const QByteArray &data);

// Moves the damaged file aside (a second move in the same second gets its own
// name). Falls back to a copy when the move fails. Answers false when no copy of
// the damaged data could be kept: the caller must then not save over the file.
bool quarantine(const QString &filePath);
bool quarantine(const QString &filePath, const QDateTime &now);

// True when the file's folder holds a copy set aside by `quarantine`.
bool hasQuarantined(const QString &filePath);

// The quarantine name of a file moved at `now` (local time).
QString quarantineName(const QString &fileName, const QDateTime &now);

} // namespace CorruptFile

} // namespace quendle
