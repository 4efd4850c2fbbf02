#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace quendle {

// The shared start of every child: its own process group, default signals,
// an empty mask, no inherited descriptors beyond 0, 1 and 2, and an end
// with this process (ChildLauncher).
namespace ChildSpawn {

// A regular file this process may execute.
bool isExecutableFile(const QString &path);

// "NAME=value" entries: `given`, or this process's environment when none, with
// PATH set to `path` when one is given. A given variable that would make an
// ambiguous entry (SpawnEnvironment's rule) is left out.
QList<QByteArray> environment(const std::optional<QHash<QString, QString>> &given,
                              const std::optional<QByteArray> &path);

struct Plan
{
    QByteArray executable;
    QStringList arguments;
    QList<QByteArray> environment;
    std::optional<QString> directory;
    // Descriptors moved onto 0, 1 and 2; -1 opens /dev/null instead.
    int stdinFd = -1;
    int stdoutFd = -1;
    int stderrFd = -1;
    bool disclaim = false;
};

// 0 and the child's pid, or the error number.
int spawn(const Plan &plan, pid_t *pid);

// 128 + N after signal N, else the exit code.
int exitCode(int waitStatus);

// Blocking wait for the child, retried when interrupted; gives the wait status.
int reap(pid_t pid);

// Whether the child has exited, without reaping it.
bool hasExited(pid_t pid);

// A descriptor that becomes readable when the child exits, or -1.
int openExitDescriptor(pid_t pid);

// Waits up to `seconds` for the child to exit, without reaping it.
bool waitForExit(pid_t pid, int exitFd, double seconds);

// A pipe whose ends are both close-on-exec in this process.
bool makePipe(int fds[2]);
void closeFd(int &fd);

} // namespace ChildSpawn

} // namespace quendle
