#pragma once

#include <QDateTime>
#include <QStringList>

namespace quendle {

// The app's own error lines of the last 24 hours for feedback diagnostics.
// Linux has no per-process log store to query, so the lines are kept in
// memory as they are logged. Any thread.
namespace RecentErrorLog {

inline constexpr int keep = 200;

// Chains a message handler that keeps critical and fatal lines of the
// "com.quendle" categories; a second call does nothing.
void install();
// Adds one line as the handler would (tests call it directly).
void record(const QDateTime &at, bool fault, const QString &category, const QString &message);
// The newest lines of the 24 hours before `now`, oldest first.
QStringList lines(const QDateTime &now);
void clear();

} // namespace RecentErrorLog

} // namespace quendle
