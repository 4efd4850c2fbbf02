#include "WembrelCore/runtime/DetachedLaunch.h"

#include "WembrelCore/process/DescriptorRead.h"

#include <limits>

#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/process/ChildSpawn.h"
#include "WembrelCore/process/ExecutableLocator.h"
#include "WembrelCore/process/SpawnEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace quendle {

namespace detachedlaunch {

std::mutex watchLock;
QSet<pid_t> &watched()
{
    static QSet<pid_t> table;
    return table;
}

// Reaps the child on a thread of its own once its pidfd says it has exited.
void watch(pid_t pid)
{
    {
        std::lock_guard lock(watchLock);
        watched().insert(pid);
    }
    std::thread([pid] {
        const int exitFd = ChildSpawn::openExitDescriptor(pid);
        if (exitFd >= 0) {
            pollfd fd { exitFd, POLLIN, 0 };
            while (::poll(&fd, 1, -1) < 0 && errno == EINTR) { }
            ::close(exitFd);
        }
        int status = 0;
        // Blocking when there was no pidfd; immediate otherwise.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        std::lock_guard lock(watchLock);
        watched().remove(pid);
    }).detach();
}

// Closes the descriptor on every way out.
struct ScopedFd {
    int fd = -1;
    ~ScopedFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QList<QByteArray> environmentOf(const std::optional<QHash<QString, QString>> &given)
{
    QList<QByteArray> entries;
    bool hasPath = false;
    if (given) {
        for (auto it = given->cbegin(); it != given->cend(); ++it) {
            if (SpawnEnvironment::problem(it.key(), it.value()))
                continue;
            hasPath = hasPath || it.key() == QLatin1String("PATH");
            entries.append(SpawnEnvironment::entry(it.key(), it.value()));
        }
    } else {
        for (char **entry = environ; entry && *entry; ++entry) {
            hasPath = hasPath || std::strncmp(*entry, "PATH=", 5) == 0;
            entries.append(QByteArray(*entry));
        }
    }
    if (!hasPath)
        entries.append("PATH=" + ExecutableLocator::searchPathVariable());
    return entries;
}

} // namespace detachedlaunch

std::variant<qint32, DetachedLaunch::Failure> DetachedLaunch::start(const RestartPlan &plan, const QString &log)
{
    using Kind = Failure::Kind;
    if (!plan.executable.startsWith(u'/') || !ChildSpawn::isExecutableFile(plan.executable))
        return Failure { Kind::invalidExecutable, 0 };

    // Created 0600 and never through a link; a FIFO in its place does not block us.
    detachedlaunch::ScopedFd logFd { ::open(QFile::encodeName(log).constData(),
        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600) };
    if (logFd.fd < 0)
        return Failure { Kind::logFile, errno };
    struct stat info { };
    if (::fstat(logFd.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Failure { Kind::logFile, EINVAL };
    // A log that already existed keeps no wider permissions.
    ::fchmod(logFd.fd, 0600);
    ::fcntl(logFd.fd, F_SETFL, ::fcntl(logFd.fd, F_GETFL) & ~O_NONBLOCK);

    const QByteArray executable = QFile::encodeName(plan.executable);
    const QByteArray directory = QFile::encodeName(plan.directory);
    QList<QByteArray> arguments;
    for (const QString &argument : plan.arguments)
        arguments.append(argument.toUtf8());
    std::vector<char *> argv { const_cast<char *>(executable.constData()) };
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    const QList<QByteArray> environment = detachedlaunch::environmentOf(plan.environment);
    std::vector<char *> envp;
    for (const QByteArray &entry : environment)
        envp.push_back(const_cast<char *>(entry.constData()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, logFd.fd, 1);
    posix_spawn_file_actions_adddup2(&actions, logFd.fd, 2);
    if (!directory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.constData());
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    const int result = ::posix_spawn(&pid, executable.constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (result != 0)
        return Failure { Kind::spawnFailed, result };
    detachedlaunch::watch(pid);
    return qint32(pid);
}

int DetachedLaunch::watchedCount()
{
    std::lock_guard lock(detachedlaunch::watchLock);
    return int(detachedlaunch::watched().size());
}

QString RuntimeLogs::fileName(const std::optional<QString> &project, int port)
{
    const QString source = project.value_or(QStringLiteral("server"));
    QString name;
    for (char32_t c : source.toUcs4()) {
        if (QChar::isLetterOrNumber(c) || c == U'-' || c == U'_' || c == U'.')
            name += QString::fromUcs4(&c, 1);
        else
            name += u'-';
    }
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && (name[from] == u'.' || name[from] == u'-'))
        ++from;
    while (to > from && (name[to - 1] == u'.' || name[to - 1] == u'-'))
        --to;
    name = GraphemeText::prefix(name.mid(from, to - from), 60);
    if (name.isEmpty())
        name = QStringLiteral("server");
    return name + u'-' + QString::number(port) + QStringLiteral(".log");
}

bool RuntimeLogs::trim(const QString &path, qint64 cap, qint64 keep)
{
    detachedlaunch::ScopedFd file { ::open(
        QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK) };
    if (file.fd < 0)
        return false;
    struct stat info { };
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= cap)
        return false;
    keep = std::min(keep, cap);

    QByteArray kept;
    if (::lseek(file.fd, info.st_size - keep, SEEK_SET) >= 0) {
        kept.resize(keep);
        qint64 got = 0;
        while (got < keep) {
            const ssize_t n = ::read(file.fd, kept.data() + got, size_t(keep - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        kept.resize(got);
    }
    if (const qsizetype newline = kept.indexOf('\n'); newline >= 0)
        kept.remove(0, newline + 1);
    // Bytes a running server appended meanwhile.
    kept.append(readDescriptor(file.fd, std::numeric_limits<qsizetype>::max()));
    (void)::ftruncate(file.fd, 0);
    (void)::lseek(file.fd, 0, SEEK_SET);
    qsizetype written = 0;
    while (written < kept.size()) {
        const ssize_t n = ::write(file.fd, kept.constData() + written, size_t(kept.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    return true;
}

QStringList RuntimeLogs::sweep(const QString &folder, const QSet<QString> &live, const QDateTime &now, double maxAge)
{
    QStringList deleted;
    const QDir dir(folder);
    for (const QString &name :
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (!name.endsWith(QLatin1String(".log")) && !name.endsWith(QLatin1String(".log.tmp")))
            continue;
        const QString path = dir.filePath(name);
        if (live.contains(path))
            continue;
        struct stat info { };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
            continue;
        const QDateTime modified = QDateTime::fromMSecsSinceEpoch(
            qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000, QTimeZone::utc());
        if (double(modified.msecsTo(now)) / 1000.0 > maxAge && ::unlink(QFile::encodeName(path).constData()) == 0)
            deleted.append(path);
    }
    return deleted;
}

QStringList RuntimeLogs::expired(
    const QHash<QString, QDateTime> &gone, const QSet<QString> &live, const QDateTime &now, double grace)
{
    QStringList paths;
    for (auto it = gone.cbegin(); it != gone.cend(); ++it) {
        if (!live.contains(it.key()) && double(it.value().msecsTo(now)) / 1000.0 >= grace)
            paths.append(it.key());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

RuntimeLogs::Tail RuntimeLogs::tail(const QString &path, int maxLines)
{
    detachedlaunch::ScopedFd file { ::open(
        QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK) };
    if (file.fd < 0)
        return {};
    Tail result;
    const off_t end = ::lseek(file.fd, 0, SEEK_END);
    result.offset = end > 0 ? end : 0;
    const qint64 start = result.offset > tailWindow ? result.offset - tailWindow : 0;
    QByteArray bytes;
    if (::lseek(file.fd, start, SEEK_SET) >= 0) {
        bytes = readDescriptor(file.fd, std::numeric_limits<qsizetype>::max());
    }
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (start > 0 && !lines.isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() > maxLines)
        lines = lines.mid(lines.size() - std::max(0, maxLines));
    result.lines = lines;
    return result;
}

} // namespace quendle
