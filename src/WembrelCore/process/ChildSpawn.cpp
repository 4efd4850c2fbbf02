#include "WembrelCore/process/ChildSpawn.h"

#include "WembrelCore/process/SpawnResponsibility.h"

#include <cerrno>
#include <cstring>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace quendle::ChildSpawn {

bool isExecutableFile(const QString &path)
{
    const QByteArray native = path.toUtf8();
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return ::access(native.constData(), X_OK) == 0;
}

QList<QByteArray> environment(const std::optional<QHash<QString, QString>> &given,
                              const std::optional<QByteArray> &path)
{
    QList<QByteArray> out;
    if (given) {
        out.reserve(given->size() + 1);
        for (auto it = given->cbegin(); it != given->cend(); ++it) {
            if (path && it.key() == QLatin1String("PATH"))
                continue;
            out.append(it.key().toUtf8() + '=' + it.value().toUtf8());
        }
    } else {
        for (char **entry = environ; entry && *entry; ++entry) {
            if (path && std::strncmp(*entry, "PATH=", 5) == 0)
                continue;
            out.append(QByteArray(*entry));
        }
    }
    if (path)
        out.append("PATH=" + *path);
    return out;
}

namespace {

// Owns the spawn description for one start.
struct SpawnDescription
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnDescription()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnDescription()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

int addStream(posix_spawn_file_actions_t *actions, int fd, int target, int nullFlags)
{
    if (fd >= 0)
        return posix_spawn_file_actions_adddup2(actions, fd, target);
    return posix_spawn_file_actions_addopen(actions, target, "/dev/null", nullFlags, 0);
}

} // namespace

int spawn(const Plan &plan, pid_t *pid)
{
    SpawnDescription d;
    int error = addStream(&d.actions, plan.stdinFd, 0, O_RDONLY);
    if (!error)
        error = addStream(&d.actions, plan.stdoutFd, 1, O_WRONLY);
    if (!error)
        error = addStream(&d.actions, plan.stderrFd, 2, O_WRONLY);
    // Nothing of this process leaks into the child beyond its three streams.
    if (!error)
        error = posix_spawn_file_actions_addclosefrom_np(&d.actions, 3);
    QByteArray directory;
    if (!error && plan.directory) {
        directory = plan.directory->toUtf8();
        error = posix_spawn_file_actions_addchdir_np(&d.actions, directory.constData());
    }
    if (error)
        return error;

    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&d.attributes, &all);
    posix_spawnattr_setsigmask(&d.attributes, &none);
    posix_spawnattr_setpgroup(&d.attributes, 0);
    posix_spawnattr_setflags(&d.attributes,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    if (plan.disclaim)
        SpawnResponsibility::disclaim(&d.attributes);

    QList<QByteArray> arguments;
    arguments.reserve(plan.arguments.size());
    for (const QString &argument : plan.arguments)
        arguments.append(argument.toUtf8());
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char *>(plan.executable.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    envp.reserve(plan.environment.size() + 1);
    for (const QByteArray &entry : plan.environment)
        envp.push_back(const_cast<char *>(entry.constData()));
    envp.push_back(nullptr);

    return posix_spawn(pid, plan.executable.constData(), &d.actions, &d.attributes, argv.data(), envp.data());
}

int exitCode(int waitStatus)
{
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return WEXITSTATUS(waitStatus);
}

int reap(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            break;
    }
    return status;
}

bool hasExited(pid_t pid)
{
    siginfo_t info {};
    if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == ECHILD; // nothing left to wait for
    return info.si_pid == pid;
}

int openExitDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    // Called directly: glibc 2.36's header declares the wrapper without C linkage.
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

bool waitForExit(pid_t pid, int exitFd, double seconds)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
    if (exitFd >= 0) {
        for (;;) {
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count() + 1;
            pollfd fd{exitFd, POLLIN, 0};
            const int ready = ::poll(&fd, 1, left > 0 ? int(left) : 0);
            if (ready > 0)
                return true;
            if (ready == 0)
                return hasExited(pid);
            if (errno != EINTR)
                break;
        }
    }
    // No exit descriptor on this kernel: look every 20 ms.
    for (;;) {
        if (hasExited(pid))
            return true;
        if (steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(20));
    }
}

bool makePipe(int fds[2])
{
    return ::pipe2(fds, O_CLOEXEC) == 0;
}

void closeFd(int &fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace quendle::ChildSpawn
