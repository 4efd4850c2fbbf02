#include "WembrelCore/process/ProcessRunner.h"

#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/maintenance/ScanCancel.h"
#include "WembrelCore/process/ChildSpawn.h"
#include "WembrelCore/process/ExecutableLocator.h"
#include "WembrelCore/process/ProcessRegistry.h"

#include <QCoreApplication>
#include <QPointer>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace quendle::ProcessRunner {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double exitGrace = 0.2;    // output still drained after the child's exit
constexpr double terminateGrace = 1; // between SIGTERM and SIGKILL on a time-out
constexpr int cancelCheckMs = 50;    // the longest wait between looks at the cancel flag
constexpr std::size_t readBufferSize = 65'536;

ProcessResult startFailure(const QString &reason)
{
    ProcessResult result;
    result.status = -1;
    result.stderr = reason;
    return result;
}

double secondsSince(Clock::time_point since, Clock::time_point now)
{
    return std::chrono::duration<double>(now - since).count();
}

int millisecondsUntil(Clock::time_point until, Clock::time_point now)
{
    const double seconds = std::chrono::duration<double>(until - now).count();
    if (seconds <= 0)
        return 0;
    return int(std::min(std::ceil(seconds * 1000), 86'400'000.0));
}

struct Stream
{
    int fd = -1;
    QByteArray data;
    qsizetype cap = 0;
};

} // namespace

ProcessResult runSync(const QString &executable, const QStringList &arguments, double timeout,
                      const std::optional<QHash<QString, QString>> &environment,
                      const std::optional<QString> &currentDirectory, const std::shared_ptr<ScanCancel> &cancel)
{
    if (!executable.startsWith(QLatin1Char('/')))
        return startFailure(QStringLiteral("executable must be an absolute path"));
    if (!ChildSpawn::isExecutableFile(executable))
        return startFailure(QStringLiteral("not executable: ") + executable);

    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (!ChildSpawn::makePipe(outPipe))
        return startFailure(QStringLiteral("pipe failed"));
    if (!ChildSpawn::makePipe(errPipe)) {
        ChildSpawn::closeFd(outPipe[0]);
        ChildSpawn::closeFd(outPipe[1]);
        return startFailure(QStringLiteral("pipe failed"));
    }

    ChildSpawn::Plan plan;
    plan.executable = executable.toUtf8();
    plan.arguments = arguments;
    plan.environment = ChildSpawn::environment(environment, ExecutableLocator::searchPathVariable());
    plan.directory = currentDirectory;
    plan.stdoutFd = outPipe[1];
    plan.stderrFd = errPipe[1];
    pid_t pid = -1;
    const int spawnError = ChildSpawn::spawn(plan, &pid);
    ChildSpawn::closeFd(outPipe[1]);
    ChildSpawn::closeFd(errPipe[1]);
    if (spawnError != 0) {
        ChildSpawn::closeFd(outPipe[0]);
        ChildSpawn::closeFd(errPipe[0]);
        return startFailure(QStringLiteral("spawn failed: ") + QString::fromLocal8Bit(std::strerror(spawnError)));
    }
    ProcessRegistry::shared().add(pid);
    int exitFd = ChildSpawn::openExitDescriptor(pid);

    const auto start = Clock::now();
    const auto deadline = timeout > 0
        ? start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout))
        : start;
    static thread_local char buffer[readBufferSize];
    Stream streams[2] = {{outPipe[0], {}, outputCap}, {errPipe[0], {}, errorCap}};
    bool exited = false;
    Clock::time_point exitedAt;
    bool timedOut = false;
    bool cutShort = false;
    bool truncated = false;

    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        if (!exited && ChildSpawn::hasExited(pid)) {
            exited = true;
            exitedAt = Clock::now();
        }
        const auto now = Clock::now();
        if (exited && secondsSince(exitedAt, now) > exitGrace)
            break;
        if (now >= deadline) {
            timedOut = true;
            break;
        }
        if (cancel && cancel->isCancelled()) {
            timedOut = true;
            break;
        }
        if (cutShort) {
            truncated = true;
            break;
        }

        // Sleep until output, the child's exit, the deadline or the end of the
        // exit grace; with a cancel flag, look at it at least every 50 ms.
        int waitMs = millisecondsUntil(deadline, now);
        if (exited) {
            const auto graceEnd = exitedAt
                + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(exitGrace));
            waitMs = std::min(waitMs, millisecondsUntil(graceEnd, now) + 1);
        }
        if (cancel || exitFd < 0)
            waitMs = std::min(waitMs, cancelCheckMs);
        pollfd fds[3];
        int count = 0;
        int slot[2] = {-1, -1};
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd >= 0) {
                slot[i] = count;
                fds[count++] = {streams[i].fd, POLLIN, 0};
            }
        }
        if (!exited && exitFd >= 0)
            fds[count++] = {exitFd, POLLIN, 0};
        const int ready = ::poll(fds, nfds_t(count), waitMs);
        if (ready <= 0)
            continue;

        for (int i = 0; i < 2; ++i) {
            if (slot[i] < 0 || fds[slot[i]].revents == 0)
                continue;
            Stream &stream = streams[i];
            const ssize_t got = ::read(stream.fd, buffer, sizeof buffer);
            if (got > 0) {
                const qsizetype room = stream.cap - stream.data.size();
                const qsizetype keep = std::min<qsizetype>(room, got);
                if (keep > 0)
                    stream.data.append(buffer, keep);
                if (room < got)
                    cutShort = true;
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                ChildSpawn::closeFd(stream.fd);
            }
        }
    }
    // A stream that ended in the same pass that overflowed still counts as cut short.
    if (cutShort)
        truncated = true;

    ChildSpawn::closeFd(streams[0].fd);
    ChildSpawn::closeFd(streams[1].fd);
    if (timedOut) {
        ::kill(-pid, SIGTERM);
        ChildSpawn::waitForExit(pid, exitFd, terminateGrace);
    }
    // The child is reaped only after this, so its group id cannot have been reused.
    ::kill(-pid, SIGKILL);
    const int waitStatus = ChildSpawn::reap(pid);
    ProcessRegistry::shared().remove(pid);
    ChildSpawn::closeFd(exitFd);

    ProcessResult result;
    result.status = timedOut ? -2 : ChildSpawn::exitCode(waitStatus);
    result.stdout = QString::fromUtf8(streams[0].data);
    result.stderr = QString::fromUtf8(streams[1].data);
    result.timedOut = timedOut;
    result.truncated = truncated;
    return result;
}

void run(const QString &executable, const QStringList &arguments, double timeout,
         const std::optional<QHash<QString, QString>> &environment,
         const std::optional<QString> &currentDirectory, const std::shared_ptr<ScanCancel> &cancel,
         QObject *context, std::function<void(const ProcessResult &)> done)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    GlobalQueue::async(GlobalQueue::Quality::utility,
                       [=, done = std::move(done)]() mutable {
                           ProcessResult result =
                               runSync(executable, arguments, timeout, environment, currentDirectory, cancel);
                           QMetaObject::invokeMethod(
                               QCoreApplication::instance(),
                               [guard, hasContext, done = std::move(done), result = std::move(result)] {
                                   if (hasContext && !guard)
                                       return;
                                   if (done)
                                       done(result);
                               },
                               Qt::QueuedConnection);
                       });
}

} // namespace quendle::ProcessRunner
