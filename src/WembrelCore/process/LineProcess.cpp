#include "WembrelCore/process/LineProcess.h"

#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/process/ChildSpawn.h"
#include "WembrelCore/process/ExitWatcher.h"
#include "WembrelCore/process/LineSplitter.h"
#include "WembrelCore/process/ProcessRegistry.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace quendle {

struct LineProcess::Readers
{
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;

    void enter()
    {
        std::lock_guard lock(mutex);
        ++running;
    }
    void leave()
    {
        std::lock_guard lock(mutex);
        --running;
        done.notify_all();
    }
    void wait(double seconds)
    {
        std::unique_lock lock(mutex);
        done.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return running == 0; });
    }
};

namespace {

constexpr qsizetype minimumLineLimit = 1024;
constexpr qsizetype errorLineLimit = 65'536;
constexpr std::size_t readBufferSize = 65'536;

// Keeps a write to a child that has gone from raising SIGPIPE: the signal is
// blocked in this thread for the write and a pending one is consumed.
class SigpipeGuard
{
public:
    SigpipeGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE);
        if (!m_wasPending)
            pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeGuard()
    {
        if (m_wasPending)
            return;
        if (m_broken) {
            timespec zero{};
            while (sigtimedwait(&m_pipe, nullptr, &zero) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    void noteBrokenPipe() { m_broken = true; }

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
    bool m_broken = false;
};

void readLines(int fd, qsizetype limit, LineProcess::LineCallback callback,
               std::shared_ptr<LineProcess::Readers> readers)
{
    std::thread([fd, limit, callback = std::move(callback), readers = std::move(readers)] {
        LineSplitter splitter(limit, callback);
        std::unique_ptr<char[]> buffer(new char[readBufferSize]);
        for (;;) {
            const ssize_t got = ::read(fd, buffer.get(), readBufferSize);
            if (got > 0) {
                splitter.feed(buffer.get(), got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            break;
        }
        splitter.finish();
        ::close(fd);
        readers->leave();
    }).detach();
}

QHash<QString, QString> defaultEnvironment()
{
    // en_US.UTF-8 is often not generated on Linux; C.UTF-8 always exists.
    return {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")}, {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
}

} // namespace

LineProcess::LineProcess(pid_t pid, int stdinFd)
    : m_pid(pid)
    , m_stdinFd(stdinFd)
    , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_readers(std::make_shared<Readers>())
{
}

LineProcess::~LineProcess()
{
    ChildSpawn::closeFd(m_stdinFd);
    ChildSpawn::closeFd(m_wakeFd);
}

std::shared_ptr<LineProcess> LineProcess::start(const QString &executable, const QStringList &arguments,
                                                const std::optional<QHash<QString, QString>> &environment,
                                                qsizetype maxLineBytes,
                                                const std::optional<QString> &currentDirectory,
                                                const std::optional<QString> &input, LineCallback onErrLine,
                                                LineCallback onLine, ExitCallback onExit)
{
    if (!executable.startsWith(QLatin1Char('/')) || !ChildSpawn::isExecutableFile(executable))
        throw ManagedProcessError::invalidExecutable();

    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    auto closeAll = [&] {
        for (int *pair : {in, out, err}) {
            ChildSpawn::closeFd(pair[0]);
            ChildSpawn::closeFd(pair[1]);
        }
    };
    if (!ChildSpawn::makePipe(in) || !ChildSpawn::makePipe(out) || (onErrLine && !ChildSpawn::makePipe(err))) {
        const int error = errno;
        closeAll();
        throw ManagedProcessError::spawnFailed(error);
    }

    QHash<QString, QString> env = environment.value_or(defaultEnvironment());
    if (!env.contains(QStringLiteral("PATH")))
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));

    ChildSpawn::Plan plan;
    plan.executable = executable.toUtf8();
    plan.arguments = arguments;
    plan.environment = ChildSpawn::environment(env, std::nullopt);
    plan.directory = currentDirectory;
    plan.stdinFd = in[0];
    plan.stdoutFd = out[1];
    plan.stderrFd = err[1];
    pid_t pid = -1;
    const int spawnError = ChildSpawn::spawn(plan, &pid);
    ChildSpawn::closeFd(in[0]);
    ChildSpawn::closeFd(out[1]);
    ChildSpawn::closeFd(err[1]);
    if (spawnError != 0) {
        closeAll();
        throw ManagedProcessError::spawnFailed(spawnError);
    }
    ProcessRegistry::shared().add(pid);

    // Writes wait for room with poll, so they never block while holding the lock.
    ::fcntl(in[1], F_SETFL, ::fcntl(in[1], F_GETFL) | O_NONBLOCK);
    std::shared_ptr<LineProcess> process(new LineProcess(pid, in[1]));

    process->m_readers->enter();
    readLines(out[0], std::max(maxLineBytes, minimumLineLimit), std::move(onLine), process->m_readers);
    if (err[0] >= 0) {
        process->m_readers->enter();
        readLines(err[0], errorLineLimit, std::move(onErrLine), process->m_readers);
    }

    ExitWatcher::shared().watch(pid, [process, onExit = std::move(onExit)] { process->handleExit(onExit); });

    if (input) {
        std::thread([process, text = *input] {
            process->write(text);
            process->closeStdin();
        }).detach();
    }
    return process;
}

void LineProcess::handleExit(const ExitCallback &onExit)
{
    int waitStatus = 0;
    {
        // Reaped under the lock, so no delayed signal can reach a reused group id.
        std::lock_guard lock(m_lock);
        ::kill(-m_pid, SIGKILL);
        waitStatus = ChildSpawn::reap(m_pid);
        m_exited = true;
    }
    ProcessRegistry::shared().remove(m_pid);
    closeStdin();
    m_readers->wait(2.0);
    if (onExit)
        onExit(ChildSpawn::exitCode(waitStatus));
}

void LineProcess::write(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::lock_guard order(m_writeOrder);
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        int fd = -1;
        {
            std::lock_guard lock(m_lock);
            if (m_closed || m_stdinFd < 0)
                return;
            SigpipeGuard guard;
            const ssize_t wrote = ::write(m_stdinFd, bytes.constData() + offset, std::size_t(bytes.size() - offset));
            if (wrote > 0) {
                offset += wrote;
                continue;
            }
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0 && errno == EPIPE)
                guard.noteBrokenPipe();
            if (!(wrote < 0 && errno == EAGAIN))
                return;
            fd = m_stdinFd;
        }
        // The pipe is full: wait for room, or for the input to be closed.
        pollfd fds[2] = {{fd, POLLOUT, 0}, {m_wakeFd, POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
        }
        if (fds[1].revents)
            return;
    }
}

void LineProcess::closeStdin()
{
    std::lock_guard lock(m_lock);
    if (m_closed)
        return;
    m_closed = true;
    ChildSpawn::closeFd(m_stdinFd);
    if (m_wakeFd >= 0)
        eventfd_write(m_wakeFd, 1);
}

void LineProcess::signalGroup(int signal)
{
    std::lock_guard lock(m_lock);
    if (!m_exited)
        ::kill(-m_pid, signal);
}

void LineProcess::signalGroupLater(double seconds, int signal)
{
    GlobalQueue::asyncAfter(GlobalQueue::Quality::standard, seconds,
                            [self = shared_from_this(), signal] { self->signalGroup(signal); });
}

void LineProcess::interrupt(double grace)
{
    grace = std::max(grace, 0.0);
    signalGroup(SIGINT);
    signalGroupLater(grace, SIGTERM);
    signalGroupLater(grace + 1, SIGKILL);
}

void LineProcess::stop()
{
    closeStdin();
    signalGroup(SIGTERM);
    signalGroupLater(1, SIGKILL);
}

} // namespace quendle
