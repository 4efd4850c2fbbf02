#include "WembrelCore/runtime/SafeKill.h"

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace quendle {

QString KillResult::message() const
{
    switch (kind) {
    case Kind::sent:
        return QStringLiteral("Stopped.");
    case Kind::processChanged:
        return QStringLiteral(
            "That process changed since the last scan, so nothing was stopped. Refresh and try again.");
    case Kind::notRunning:
        return QStringLiteral("It had already stopped.");
    case Kind::notPermitted:
        break;
    }
    return refusal;
}

namespace SafeKill {

namespace {

int openPidfd(qint32 pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

int signalPidfd(int pidfd, int signal)
{
    return int(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0));
}

class PidfdCloser {
public:
    explicit PidfdCloser(int fd)
        : m_fd(fd)
    {
    }
    ~PidfdCloser()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PidfdCloser(const PidfdCloser &) = delete;
    PidfdCloser &operator=(const PidfdCloser &) = delete;

private:
    int m_fd;
};

} // namespace

Method method(bool force, bool isApp)
{
    if (force)
        return { Method::Kind::signal, SIGKILL };
    if (isApp)
        return { Method::Kind::quitApp, 0 };
    return { Method::Kind::signal, SIGTERM };
}

KillResult terminate(const ProcessIdentity &identity, bool force, const QuitApp &quitApp, const QString &procRoot)
{
    const qint32 pid = identity.pid;
    if (pid < 2)
        return KillResult::notPermitted(systemRefusal);
    if (pid == ::getpid())
        return KillResult::notPermitted(selfRefusal);
    // Pinned first: whatever the checks below read, the signal reaches this
    // very process or nothing.
    const int pidfd = openPidfd(pid);
    if (pidfd < 0)
        return errno == ESRCH ? KillResult::notRunning() : KillResult::notPermitted(deniedRefusal);
    const PidfdCloser closer(pidfd);
    const auto owner = ProcessInspector::owner(pid, procRoot);
    if (!owner)
        return KillResult::notRunning();
    if (*owner != ::getuid())
        return KillResult::notPermitted(otherUserRefusal);
    const auto live = ProcessInspector::identity(pid, procRoot);
    if (!live)
        return KillResult::notRunning();
    if (*live != identity)
        return KillResult::processChanged();
    int signal = SIGTERM;
    if (force) {
        signal = SIGKILL;
    } else if (quitApp && quitApp(pid)) {
        return KillResult::sent();
    }
    if (signalPidfd(pidfd, signal) == 0)
        return KillResult::sent();
    return errno == ESRCH ? KillResult::notRunning() : KillResult::notPermitted(deniedRefusal);
}

} // namespace SafeKill

} // namespace quendle
