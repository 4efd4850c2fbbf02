#include "WembrelCore/process/ChildLauncher.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quendle::ChildLauncher {

namespace {

// Closes every descriptor from `from` on except `keep`.
void closeFrom(int from, int keep)
{
#ifdef SYS_close_range
    if (keep >= from) {
        if (keep > from)
            ::syscall(SYS_close_range, unsigned(from), unsigned(keep - 1), 0u);
        if (::syscall(SYS_close_range, unsigned(keep + 1), ~0u, 0u) == 0)
            return;
    } else if (::syscall(SYS_close_range, unsigned(from), ~0u, 0u) == 0) {
        return;
    }
#endif
    for (int fd = from; fd < 65536; ++fd) {
        if (fd != keep)
            ::close(fd);
    }
}

void defaultSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        ::sigaction(signal, &action, nullptr);
}

// ---- the guard -----------------------------------------------------------
// A forked copy of this process that reads the process groups of our
// children from a pipe. The pipe ends when this process ends, however it
// ends; the guard then kills the groups still there and exits. Only
// async-signal-safe calls from here on, the fork came from a threaded process.

struct Group
{
    pid_t pgid;
    unsigned long long started; // the leader's start time, 0 when unknown
};

constexpr int maxGroups = 1024;

// Field 22 of /proc/PID/stat: when the process started, in clock ticks.
unsigned long long startTime(pid_t pid)
{
    char path[32] = "/proc/";
    char digits[16];
    int n = 0;
    for (unsigned value = unsigned(pid); value > 0 || n == 0; value /= 10)
        digits[n++] = char('0' + value % 10);
    int at = 6;
    while (n > 0)
        path[at++] = digits[--n];
    std::memcpy(path + at, "/stat", 6);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[1024];
    const ssize_t length = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (length <= 0)
        return 0;
    buffer[length] = '\0';
    const char *p = std::strrchr(buffer, ')');
    if (!p)
        return 0;
    // After ")" come field 3 (state) onwards; skip to field 22.
    int field = 2;
    for (++p; *p && field < 21; ++p) {
        if (*p == ' ')
            ++field;
    }
    while (*p == ' ')
        ++p;
    unsigned long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + unsigned(*p - '0');
    return value;
}

// A group whose number another process took since keeps that process.
void endGroup(const Group &group)
{
    const unsigned long long now = startTime(group.pgid);
    if (now != 0 && group.started != 0 && now != group.started)
        return;
    ::kill(-group.pgid, SIGKILL);
}

[[noreturn]] void guardLoop(int readFd)
{
    static Group groups[maxGroups];
    int count = 0;
    pid_t pgid = 0;
    for (;;) {
        const ssize_t got = ::read(readFd, &pgid, sizeof pgid);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != ssize_t(sizeof pgid))
            break;
        if (count == maxGroups) {
            // Forget the groups that are gone to make room.
            int kept = 0;
            for (int i = 0; i < count; ++i) {
                if (::kill(-groups[i].pgid, 0) == 0 || errno != ESRCH)
                    groups[kept++] = groups[i];
            }
            count = kept;
            if (count == maxGroups) {
                // All still there: the oldest goes unguarded rather than the newest.
                std::memmove(groups, groups + 1, sizeof(Group) * (maxGroups - 1));
                --count;
            }
        }
        groups[count++] = Group{pgid, startTime(pgid)};
    }
    for (int i = 0; i < count; ++i)
        endGroup(groups[i]);
    ::_exit(0);
}

std::atomic<pid_t> g_guard{-1};

// The write end of the guard's pipe, or -1 when no guard could be started.
int startGuard()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        // Its own group and no quit signals: a Ctrl-C in the terminal or a
        // kill of our group must not end the guard before us.
        ::setpgid(0, 0);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        for (const int signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGPIPE})
            ::sigaction(signal, &ignore, nullptr);
        ::prctl(PR_SET_NAME, "quendle-guard");
        closeFrom(0, fds[0]);
        guardLoop(fds[0]);
    }
    ::close(fds[0]);
    g_guard = pid;
    return fds[1];
}

// ---- the child -----------------------------------------------------------

[[noreturn]] void childAfterFork(const Launch &launch, pid_t parent, int errorFd)
{
    const auto fail = [errorFd](int error) {
        [[maybe_unused]] const auto written = ::write(errorFd, &error, sizeof error);
        ::_exit(127);
    };
    defaultSignals();
    ::setpgid(0, 0);
    // Ends with the launcher thread, which lives as long as the process. If
    // the parent died before this line the signal will never come: leave.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        fail(errno);
    if (::getppid() != parent)
        ::_exit(127);
    static constexpr int nullFlags[3] = {O_RDONLY, O_WRONLY, O_WRONLY};
    for (int target = 0; target < 3; ++target) {
        int fd = launch.streams[target];
        if (fd < 0) {
            fd = ::open("/dev/null", nullFlags[target] | O_CLOEXEC);
            if (fd < 0)
                fail(errno);
        }
        if (fd == target) {
            if (::fcntl(fd, F_SETFD, 0) != 0)
                fail(errno);
        } else if (::dup2(fd, target) < 0) {
            fail(errno);
        }
    }
    if (launch.directory && ::chdir(launch.directory) != 0)
        fail(errno);
    // Nothing of this process leaks into the child beyond its three streams.
    closeFrom(3, errorFd);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(launch.executable, launch.argv, launch.envp);
    fail(errno);
    ::_exit(127);
}

int forkChild(const Launch &launch, pid_t *pid, int guardFd)
{
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0)
        return errno;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return error;
    }
    if (child == 0)
        childAfterFork(launch, parent, errorPipe[1]);
    // Set from this side too, so the group exists before anyone signals it.
    ::setpgid(child, child);
    ::close(errorPipe[1]);
    int error = 0;
    ssize_t got;
    do {
        got = ::read(errorPipe[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    if (got == ssize_t(sizeof error) && error != 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return error;
    }
    if (guardFd >= 0) {
        [[maybe_unused]] const auto written = ::write(guardFd, &child, sizeof child);
    }
    *pid = child;
    return 0;
}

// The one thread every child is forked from. It is never stopped: a child's
// parent-death signal fires when the thread that forked it ends.
class LauncherThread
{
public:
    static LauncherThread &shared()
    {
        static LauncherThread *thread = new LauncherThread; // never destroyed, see above
        return *thread;
    }

    int run(const Launch &launch, pid_t *pid)
    {
        Job job{&launch, pid};
        std::unique_lock lock(m_lock);
        m_jobs.push_back(&job);
        m_wake.notify_all();
        m_done.wait(lock, [&] { return job.finished; });
        return job.result;
    }

private:
    struct Job
    {
        const Launch *launch;
        pid_t *pid;
        int result = 0;
        bool finished = false;
    };

    LauncherThread()
    {
        std::thread([this] { loop(); }).detach();
    }

    void loop()
    {
        // Signals are for the other threads; the children reset their own.
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
        const int guardFd = startGuard();
        std::unique_lock lock(m_lock);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_jobs.empty(); });
            while (!m_jobs.empty()) {
                Job *job = m_jobs.front();
                m_jobs.erase(m_jobs.begin());
                job->result = forkChild(*job->launch, job->pid, guardFd);
                job->finished = true;
            }
            m_done.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<Job *> m_jobs;
};

} // namespace

int launch(const Launch &launch, pid_t *pid)
{
    return LauncherThread::shared().run(launch, pid);
}

pid_t guardPid() { return g_guard.load(); }

} // namespace quendle::ChildLauncher
