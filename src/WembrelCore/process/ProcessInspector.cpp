#include "WembrelCore/process/ProcessInspector.h"

#include "WembrelCore/process/DescriptorRead.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace quendle::ProcessInspector {

namespace {

QByteArray procPath(const QString &root, qint32 pid, const char *leaf)
{
    return QFile::encodeName(root) + '/' + QByteArray::number(pid) + '/' + leaf;
}

// Reads up to `limit` bytes; empty when the file cannot be opened.
QByteArray readProcFile(const QByteArray &path, qsizetype limit)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    QByteArray out = readDescriptor(fd, limit);
    ::close(fd);
    return out;
}

std::optional<QString> readLinkText(const QByteArray &path)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
    if (n <= 0)
        return std::nullopt;
    return QString::fromUtf8(buffer, n);
}

constexpr qsizetype argsLimit = 262144;

std::optional<quint64> bootTime(const QString &root)
{
    if (root == defaultRoot) {
        // Fixed for the life of the system.
        static const std::optional<quint64> boot = parseBootTime(readProcFile("/proc/stat", 1 << 16));
        return boot;
    }
    return parseBootTime(readProcFile(QFile::encodeName(root) + "/stat", 1 << 16));
}

std::optional<StatFields> readStat(qint32 pid, const QString &root)
{
    return parseStat(readProcFile(procPath(root, pid, "stat"), 4096));
}

QString lastComponent(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

std::optional<StatFields> parseStat(const QByteArray &line)
{
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    // state ppid pgrp session tty_nr tpgid flags minflt cminflt majflt cmajflt
    // utime stime cutime cstime priority nice num_threads itrealvalue starttime
    if (fields.size() < 20)
        return std::nullopt;
    bool ppidOk = false, pgrpOk = false, startOk = false;
    StatFields out;
    out.comm = QString::fromUtf8(line.mid(open + 1, close - open - 1));
    out.ppid = fields.at(1).toInt(&ppidOk);
    out.pgrp = fields.at(2).toInt(&pgrpOk);
    out.startTicks = fields.at(19).toULongLong(&startOk);
    if (!ppidOk || !pgrpOk || !startOk)
        return std::nullopt;
    return out;
}

std::optional<quint64> parseBootTime(const QByteArray &stat)
{
    for (const QByteArray &line : stat.split('\n')) {
        if (!line.startsWith("btime "))
            continue;
        bool ok = false;
        const quint64 seconds = line.mid(6).trimmed().toULongLong(&ok);
        return ok ? std::optional<quint64>(seconds) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<quint32> parseEffectiveUid(const QByteArray &status)
{
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        if (ids.size() < 2)
            return std::nullopt;
        bool ok = false;
        const quint32 uid = ids.at(1).toUInt(&ok);
        return ok ? std::optional<quint32>(uid) : std::nullopt;
    }
    return std::nullopt;
}

QList<qint32> readAllPIDs(const QString &root)
{
    QList<qint32> out;
    DIR *dir = ::opendir(QFile::encodeName(root).constData());
    if (!dir)
        return out;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (*name < '1' || *name > '9')
            continue;
        char *end = nullptr;
        const long pid = std::strtol(name, &end, 10);
        if (*end == '\0' && pid > 0 && pid <= INT_MAX)
            out.append(qint32(pid));
    }
    ::closedir(dir);
    return out;
}

std::optional<QString> readPIDPath(qint32 pid, const QString &root)
{
    std::optional<QString> link = readLinkText(procPath(root, pid, "exe"));
    // A replaced or removed executable still runs; the link names it so.
    if (link && link->endsWith(QLatin1String(" (deleted)")))
        link->chop(10);
    if (link && link->isEmpty())
        return std::nullopt;
    return link;
}

QList<qint32> allPIDs(const QString &root)
{
    return readAllPIDs(root);
}

std::optional<QString> path(qint32 pid, const QString &root)
{
    return readPIDPath(pid, root);
}

std::optional<ProcessIdentity> identity(qint32 pid, const QString &root)
{
    if (pid <= 0)
        return std::nullopt;
    const auto stat = readStat(pid, root);
    if (!stat)
        return std::nullopt;
    const auto exe = readPIDPath(pid, root);
    const auto boot = bootTime(root);
    if (!exe || !boot)
        return std::nullopt;
    static const long ticks = std::max(::sysconf(_SC_CLK_TCK), 1L);
    const quint64 start = *boot * 1000000ULL + stat->startTicks * 1000000ULL / quint64(ticks);
    return ProcessIdentity { pid, start, *exe };
}

std::optional<quint32> owner(qint32 pid, const QString &root)
{
    if (pid < 1)
        return std::nullopt;
    return parseEffectiveUid(readProcFile(procPath(root, pid, "status"), 1 << 14));
}

std::optional<qint32> processGroup(qint32 pid, const QString &root)
{
    if (pid < 1)
        return std::nullopt;
    const auto stat = readStat(pid, root);
    return stat ? std::optional<qint32>(stat->pgrp) : std::nullopt;
}

std::optional<QString> cwd(qint32 pid, const QString &root)
{
    if (pid <= 0)
        return std::nullopt;
    return readLinkText(procPath(root, pid, "cwd"));
}

bool isAlive(qint32 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

QStringList arguments(qint32 pid, const QString &root)
{
    if (pid <= 0)
        return {};
    return ProcessArgs::parseProc(readProcFile(procPath(root, pid, "cmdline"), argsLimit), {}).argv;
}

std::optional<ProcessArgs> argumentsAndEnvironment(qint32 pid, const QString &root)
{
    if (pid <= 0)
        return std::nullopt;
    const QByteArray cmdline = readProcFile(procPath(root, pid, "cmdline"), argsLimit);
    if (cmdline.isEmpty())
        return std::nullopt;
    return ProcessArgs::parseProc(cmdline, readProcFile(procPath(root, pid, "environ"), argsLimit));
}

std::optional<ProcessSnapshot> snapshot(qint32 pid, bool includeArgs, const QString &root)
{
    if (pid < 1)
        return std::nullopt;
    const auto stat = readStat(pid, root);
    const auto uid = owner(pid, root);
    if (!stat || !uid)
        return std::nullopt;
    const auto id = identity(pid, root);
    if (!id)
        return std::nullopt;
    ProcessSnapshot out;
    out.identity = *id;
    out.name = stat->comm.isEmpty() ? lastComponent(id->path) : stat->comm;
    out.uid = *uid;
    out.ppid = stat->ppid;
    out.cwd = cwd(pid, root);
    if (includeArgs)
        out.argv = arguments(pid, root);
    return out;
}

bool isVersionName(const QString &text)
{
    if (text.isEmpty() || !text.front().isDigit() || text.front().unicode() > 127)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '+'
            || u == '-' || u == '.';
        if (!ok)
            return false;
    }
    return true;
}

QList<NamedPID> pids(const QSet<QString> &named, const QString &root)
{
    return pids(named, std::nullopt, QString(), root);
}

QList<NamedPID> pids(
    const QSet<QString> &named, const std::optional<QString> &versionedIn, const QString &alias, const QString &root)
{
    QList<NamedPID> out;
    if (named.isEmpty() && !versionedIn)
        return out;
    // The kernel keeps 15 bytes of a command name.
    QHash<QByteArray, QString> byPrefix;
    for (const QString &name : named)
        byPrefix.insert(name.toUtf8().left(15), name);
    std::optional<QString> folder = versionedIn;
    if (folder) {
        char resolved[PATH_MAX];
        if (::realpath(QFile::encodeName(*folder).constData(), resolved))
            folder = QFile::decodeName(resolved);
    }
    for (const qint32 pid : readAllPIDs(root)) {
        QByteArray comm = readProcFile(procPath(root, pid, "comm"), 64);
        if (comm.endsWith('\n'))
            comm.chop(1);
        if (comm.isEmpty())
            continue;
        const QString name = QString::fromUtf8(comm);
        if (named.contains(name)) {
            out.append({ pid, name });
            continue;
        }
        if (const auto found = byPrefix.constFind(comm); found != byPrefix.cend()) {
            // A longer name: the executable tells the rest.
            const auto exe = readPIDPath(pid, root);
            if (exe && lastComponent(*exe) == *found) {
                out.append({ pid, *found });
                continue;
            }
        }
        if (folder && isVersionName(name)) {
            const auto exe = readPIDPath(pid, root);
            if (exe && exe->left(exe->lastIndexOf(QLatin1Char('/'))) == *folder)
                out.append({ pid, alias });
        }
    }
    return out;
}

} // namespace quendle::ProcessInspector
