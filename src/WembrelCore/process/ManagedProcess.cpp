#include "WembrelCore/process/ManagedProcess.h"

#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/process/ChildSpawn.h"
#include "WembrelCore/process/ExecutableLocator.h"
#include "WembrelCore/process/ExitWatcher.h"

#include <cerrno>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace quendle {

namespace {
constexpr qsizetype minimumLines = 10;
constexpr qsizetype longestPartial = 65'536;
constexpr std::size_t chunkSize = 16'384;
} // namespace

LineRing::LineRing(qsizetype maxLines)
    : m_maxLines(std::max(maxLines, minimumLines))
{
}

void LineRing::append(const char *bytes, qsizetype size)
{
    m_partial.append(bytes, size);
    qsizetype from = 0;
    for (;;) {
        const qsizetype feed = m_partial.indexOf('\n', from);
        if (feed < 0)
            break;
        m_lines.append(QString::fromUtf8(m_partial.constData() + from, feed - from));
        from = feed + 1;
    }
    m_partial.remove(0, from);
    if (m_partial.size() > longestPartial) {
        m_lines.append(QString::fromUtf8(m_partial));
        m_partial.clear();
    }
    trim();
}

void LineRing::finish()
{
    if (!m_partial.isEmpty()) {
        m_lines.append(QString::fromUtf8(m_partial));
        m_partial.clear();
    }
    trim();
}

void LineRing::trim()
{
    if (m_lines.size() > m_maxLines)
        m_lines.remove(0, m_lines.size() - m_maxLines);
}

ManagedProcess::ManagedProcess(pid_t pid, QString command, qsizetype maxLines, std::function<void()> onChange)
    : m_id(QUuid::createUuid())
    , m_pid(pid)
    , m_command(std::move(command))
    , m_startedAt(QDateTime::currentDateTimeUtc())
    , m_ring(maxLines)
    , m_changeHandler(std::move(onChange))
{
}

std::shared_ptr<ManagedProcess> ManagedProcess::start(const QString &executable, const QStringList &arguments,
                                                      const std::optional<QString> &directory,
                                                      const std::optional<QHash<QString, QString>> &environment,
                                                      qsizetype maxLines, std::function<void()> onChange)
{
    if (!executable.startsWith(QLatin1Char('/')) || !ChildSpawn::isExecutableFile(executable))
        throw ManagedProcessError::invalidExecutable();
    int out[2] = {-1, -1};
    if (!ChildSpawn::makePipe(out))
        throw ManagedProcessError::spawnFailed(errno);

    ChildSpawn::Plan plan;
    plan.executable = executable.toUtf8();
    plan.arguments = arguments;
    plan.environment = ChildSpawn::environment(environment, ExecutableLocator::searchPathVariable());
    plan.directory = directory;
    plan.stdoutFd = out[1];
    plan.stderrFd = out[1]; // merged in the order the child writes
    plan.disclaim = true;
    pid_t pid = -1;
    const int spawnError = ChildSpawn::spawn(plan, &pid);
    ChildSpawn::closeFd(out[1]);
    if (spawnError != 0) {
        ChildSpawn::closeFd(out[0]);
        throw ManagedProcessError::spawnFailed(spawnError);
    }

    QStringList words{executable};
    words += arguments;
    std::shared_ptr<ManagedProcess> process(
        new ManagedProcess(pid, words.join(QLatin1Char(' ')), maxLines, std::move(onChange)));

    // The reader keeps the object alive until the stream ends.
    std::thread([process, fd = out[0]] {
        std::unique_ptr<char[]> buffer(new char[chunkSize]);
        for (;;) {
            const ssize_t got = ::read(fd, buffer.get(), chunkSize);
            if (got > 0) {
                process->takeOutput(buffer.get(), got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            break;
        }
        ::close(fd);
        process->takeEnd();
    }).detach();

    // Held strongly so the child is always reaped, even after the owner let go.
    ExitWatcher::shared().watch(pid, [process] { process->handleExit(); });
    return process;
}

void ManagedProcess::takeOutput(const char *bytes, qsizetype size)
{
    {
        std::lock_guard lock(m_lock);
        m_ring.append(bytes, size);
    }
    if (m_changeHandler)
        m_changeHandler();
}

void ManagedProcess::takeEnd()
{
    {
        std::lock_guard lock(m_lock);
        m_ring.finish();
    }
    if (m_changeHandler)
        m_changeHandler();
}

void ManagedProcess::handleExit()
{
    {
        // Reaped under the lock, so a late stop() or kill() never signals a reused group id.
        std::lock_guard lock(m_lock);
        ::kill(-m_pid, SIGKILL);
        m_status = ChildSpawn::exitCode(ChildSpawn::reap(m_pid));
    }
    if (m_changeHandler)
        m_changeHandler();
}

bool ManagedProcess::isRunning() const
{
    std::lock_guard lock(m_lock);
    return !m_status.has_value();
}

std::optional<std::int32_t> ManagedProcess::exitStatus() const
{
    std::lock_guard lock(m_lock);
    return m_status;
}

QStringList ManagedProcess::lines() const
{
    std::lock_guard lock(m_lock);
    return m_ring.lines();
}

void ManagedProcess::signalIfRunning(int signal)
{
    std::lock_guard lock(m_lock);
    if (!m_status)
        ::kill(-m_pid, signal);
}

void ManagedProcess::stop()
{
    signalIfRunning(SIGTERM);
    std::weak_ptr<ManagedProcess> weak = weak_from_this();
    GlobalQueue::asyncAfter(GlobalQueue::Quality::standard, 2.0, [weak] {
        if (auto self = weak.lock())
            self->signalIfRunning(SIGKILL);
    });
}

void ManagedProcess::kill()
{
    signalIfRunning(SIGKILL);
}

} // namespace quendle
