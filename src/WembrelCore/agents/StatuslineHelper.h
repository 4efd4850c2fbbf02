#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

// The status-line mode of the status-line tool: stores the limits record in the
// app's status folder (one file per Claude account) and prints the compact line,
// or runs the user's own status-line command with the same input ("--wrap").
namespace quendle::StatuslineHelper {

struct Result {
    QByteArray stdoutBytes;
    std::int32_t exitCode = 0;
    friend bool operator==(const Result &, const Result &) = default;
};

inline constexpr double wrapTimeout = 5;

// The single status file under the user's data folder.
QString statusFile(const QString &home);
Result run(const QByteArray &stdinBytes, const QStringList &args, const QString &home, const QDateTime &now,
           const QHash<QString, QString> &env);
// Runs `command` with /bin/sh, feeding it `input`; stopped after `timeout` seconds (terminate, then kill).
Result runWrapped(const QString &command, const QByteArray &input, double timeout);

} // namespace quendle::StatuslineHelper
