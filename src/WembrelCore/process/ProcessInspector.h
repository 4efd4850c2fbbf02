#pragma once

#include "WembrelCore/process/ProcessArgs.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// Who a process is: two processes are the same only when all three match.
struct ProcessIdentity {
    qint32 pid = 0;
    quint64 startTime = 0; // microseconds since 1970
    QString path;
    friend bool operator==(const ProcessIdentity &, const ProcessIdentity &) = default;
};

inline size_t qHash(const ProcessIdentity &identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.pid, identity.startTime, identity.path);
}

// One process's identity, name, owner, parent, working folder and arguments.
struct ProcessSnapshot {
    ProcessIdentity identity;
    QString name;
    quint32 uid = 0; // effective
    qint32 ppid = 0;
    std::optional<QString> cwd;
    QStringList argv;
    friend bool operator==(const ProcessSnapshot &, const ProcessSnapshot &) = default;
};

// Facts about running processes, read from /proc (another root for tests).
// Every call answers or gives an empty result; none reports an error.
namespace ProcessInspector {

struct NamedPID {
    qint32 pid = 0;
    QString name;
    friend bool operator==(const NamedPID &, const NamedPID &) = default;
};

inline const QString defaultRoot = QStringLiteral("/proc");

// The fields of /proc/PID/stat after the command name; comm may hold spaces
// and parentheses, so the split starts after its last ')'.
struct StatFields {
    QString comm;
    qint32 ppid = 0;
    qint32 pgrp = 0;
    quint64 startTicks = 0;
};
std::optional<StatFields> parseStat(const QByteArray &line);
// "btime" of /proc/stat: the boot time in seconds since 1970.
std::optional<quint64> parseBootTime(const QByteArray &stat);
// The effective uid of a /proc/PID/status text.
std::optional<quint32> parseEffectiveUid(const QByteArray &status);

QList<qint32> readAllPIDs(const QString &root = defaultRoot);
std::optional<QString> readPIDPath(qint32 pid, const QString &root = defaultRoot);

QList<qint32> allPIDs(const QString &root = defaultRoot);
std::optional<QString> path(qint32 pid, const QString &root = defaultRoot);
std::optional<ProcessIdentity> identity(qint32 pid, const QString &root = defaultRoot);
std::optional<quint32> owner(qint32 pid, const QString &root = defaultRoot);
std::optional<qint32> processGroup(qint32 pid, const QString &root = defaultRoot);
std::optional<QString> cwd(qint32 pid, const QString &root = defaultRoot);
bool isAlive(qint32 pid);
QStringList arguments(qint32 pid, const QString &root = defaultRoot);
std::optional<ProcessArgs> argumentsAndEnvironment(qint32 pid, const QString &root = defaultRoot);
std::optional<ProcessSnapshot> snapshot(qint32 pid, bool includeArgs, const QString &root = defaultRoot);

// Digits first, then digits, letters, '+', '-' and '.': "1.0.44", "2.1.0-beta+3".
bool isVersionName(const QString &text);

QList<NamedPID> pids(const QSet<QString> &named, const QString &root = defaultRoot);
// Processes with one of the names, plus version-named executables lying
// directly in `versionedIn`, reported under `alias`.
QList<NamedPID> pids(const QSet<QString> &named, const std::optional<QString> &versionedIn, const QString &alias,
    const QString &root = defaultRoot);

} // namespace ProcessInspector

} // namespace quendle
