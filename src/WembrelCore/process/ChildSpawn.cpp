#include "WembrelCore/process/ChildSpawn.h"

#include "WembrelCore/process/ChildLauncher.h"
#include "WembrelCore/process/SpawnEnvironment.h"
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
            if ((path && it.key() == QLatin1String("PATH")) || SpawnEnvironment::problem(it.key(), it.value()))
                continue;
            out.append(SpawnEnvironment::entry(it.key(), it.value()));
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

int spawn(const Plan &plan, pid_t *pid)
{
    if (plan.disclaim) {
        // Only where the system has the function (not Linux); it marks
        // attributes this start path does not otherwise use.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        SpawnResponsibility::disclaim(&attributes);
        posix_spawnattr_destroy(&attributes);
    }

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
    const QByteArray directory = plan.directory ? plan.directory->toUtf8() : QByteArray();

    ChildLauncher::Launch launch;
    launch.executable = plan.executable.constData();
    launch.argv = argv.data();
    launch.envp = envp.data();
    launch.directory = plan.directory ? directory.constData() : nullptr;
    launch.streams[0] = plan.stdinFd;
    launch.streams[1] = plan.stdoutFd;
    launch.streams[2] = plan.stderrFd;
    return ChildLauncher::launch(launch, pid);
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
