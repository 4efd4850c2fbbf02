#pragma once

#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <variant>

namespace quendle {

// Starts a server again on its own: a new session, default signals, stdin from
// /dev/null, stdout and stderr appended to a log, no other descriptor of ours.
// It is reaped when it exits and outlives the app (no parent-death signal).
namespace DetachedLaunch {

struct Failure {
    enum class Kind { logFile, spawnFailed, invalidExecutable };
    Kind kind = Kind::invalidExecutable;
    int code = 0; // errno for logFile, the spawn result for spawnFailed
    friend bool operator==(const Failure &, const Failure &) = default;
};

// The new pid. The plan's environment reaches the child only: it is written nowhere.
std::variant<qint32, Failure> start(const RestartPlan &plan, const QString &log);

// How many children are still watched for their exit.
int watchedCount();

} // namespace DetachedLaunch

// The logs of relaunched servers: names, size limit, clean-up and the last lines.
namespace RuntimeLogs {

inline constexpr const char *folder = "runtime-logs";
inline constexpr qint64 cap = 2097152;
inline constexpr qint64 keep = 1048576;
inline constexpr double grace = 600;
inline constexpr qint64 tailWindow = 524288;

QString fileName(const std::optional<QString> &project, int port);
// Keeps the last `keep` bytes from a line start when the file is above `cap`; true when rewritten.
bool trim(const QString &path, qint64 cap = RuntimeLogs::cap, qint64 keep = RuntimeLogs::keep);
// Deletes logs not in `live` older than maxAge seconds; gives the deleted paths.
QStringList sweep(const QString &folder, const QSet<QString> &live, const QDateTime &now, double maxAge);
// Logs whose server went away at least `grace` seconds ago and that are not live again, sorted.
QStringList expired(const QHash<QString, QDateTime> &gone, const QSet<QString> &live, const QDateTime &now,
    double grace = RuntimeLogs::grace);

struct Tail {
    QStringList lines;
    qint64 offset = 0;
    friend bool operator==(const Tail &, const Tail &) = default;
};
Tail tail(const QString &path, int maxLines);

} // namespace RuntimeLogs

} // namespace quendle
