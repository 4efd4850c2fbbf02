#include "WembrelCore/agents/StatuslineHelper.h"

#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/ClaudeStatusline.h"
#include "WembrelCore/integrations/KnownPaths.h"
#include "WembrelCore/process/ChildSpawn.h"
#include "WembrelCore/process/SafeFile.h"
#include "WembrelCore/settings/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <semaphore>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quendle::StatuslineHelper {

namespace {

std::optional<QByteArray> helperRead(const QString &path)
{
    return SafeFile::read(path, ClaudeStatusline::maxStatus);
}

// Atomic replace through ".claude.<pid>.tmp" in the same folder, created 0600.
void helperWrite(const QString &path, const QByteArray &content)
{
    const QString folder = QFileInfo(path).absolutePath();
    PrivateFile::ensureFolder(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const QByteArray temporary =
        QFile::encodeName(folder + QStringLiteral("/.claude.") + QString::number(::getpid()) + QStringLiteral(".tmp"));
    ::unlink(temporary.constData()); // a leftover of an earlier process with our id
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    const bool ok = written == content.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        ::unlink(temporary.constData());
}

bool helperExists(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QByteArray helperStore(const QByteArray &record, const QString &home, const QDateTime &now,
                       const QHash<QString, QString> &env)
{
    const QString single = statusFile(home);
    const QString folder = QFileInfo(single).absolutePath();
    const auto login = ClaudeAccounts::identity(ClaudeAccounts::readConfig(ClaudeAccounts::configPath(env, home)));

    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::NoSort);
    std::sort(names.begin(), names.end());
    QMap<QString, QByteArray> stored;
    for (const QString &name : std::as_const(names)) {
        if (stored.size() >= ClaudeAccounts::maxFiles)
            break;
        const auto key = ClaudeAccounts::key(name);
        if (!key)
            continue;
        if (auto bytes = helperRead(folder + QLatin1Char('/') + name))
            stored.insert(*key, *bytes);
    }

    const ClaudeAccounts::Target target = ClaudeAccounts::resolve(record, login, stored, now);
    if (target.key) {
        const auto legacy = helperRead(single);
        std::optional<QByteArray> previous;
        if (stored.contains(*target.key))
            previous = stored.value(*target.key);
        else if (target.adopted && stored.contains(*target.adopted))
            previous = stored.value(*target.adopted);
        else if (legacy && ClaudeAccounts::relation(ClaudeAccounts::resetMap(record, now),
                                                    ClaudeAccounts::resetMap(*legacy, now)) !=
                               ClaudeAccounts::Relation::conflict)
            previous = legacy;
        const QByteArray content =
            ClaudeStatusline::carryOver(ClaudeAccounts::stamp(record, target.label), previous, now);
        const QString path = folder + QLatin1Char('/') + ClaudeAccounts::fileName(*target.key);
        if (!helperExists(path) || !ClaudeStatusline::isUnchanged(content, previous, now))
            helperWrite(path, content);
        if (legacy)
            ::unlink(QFile::encodeName(single).constData());
        if (target.adopted)
            ::unlink(QFile::encodeName(folder + QLatin1Char('/') + ClaudeAccounts::fileName(*target.adopted)).constData());
        return content;
    }
    const auto previous = helperRead(single);
    const QByteArray content = ClaudeStatusline::carryOver(record, previous, now);
    if (!helperExists(single) || !ClaudeStatusline::isUnchanged(content, previous, now))
        helperWrite(single, content);
    return content;
}

// The direct children of a process, from /proc (at most 64).
QList<pid_t> helperChildren(pid_t parent)
{
    QList<pid_t> out;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const int pid = entry.toInt(&numeric);
        if (!numeric || pid <= 0)
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.read(1024);
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == parent) {
            out.append(pid_t(pid));
            if (out.size() >= 64)
                break;
        }
    }
    return out;
}

void helperSignal(pid_t shell, int sig)
{
    for (pid_t child : helperChildren(shell))
        ::kill(child, sig);
    ::kill(shell, sig);
}

struct HelperOutputBox {
    std::mutex lock;
    QByteArray bytes;
    std::binary_semaphore done{0};
};

} // namespace

QString statusFile(const QString &home)
{
    return KnownPaths::dataHome(home) + QLatin1Char('/') + KnownPaths::dataFolder() + QStringLiteral("/status/claude.json");
}

Result runWrapped(const QString &command, const QByteArray &input, double timeout)
{
    ::signal(SIGPIPE, SIG_IGN);
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (!ChildSpawn::makePipe(in))
        return {{}, 127};
    if (!ChildSpawn::makePipe(out)) {
        ChildSpawn::closeFd(in[0]);
        ChildSpawn::closeFd(in[1]);
        return {{}, 127};
    }
    ChildSpawn::Plan plan;
    plan.executable = "/bin/sh";
    plan.arguments = {QStringLiteral("-c"), command};
    plan.environment = ChildSpawn::environment(std::nullopt, std::nullopt);
    plan.stdinFd = in[0];
    plan.stdoutFd = out[1];
    pid_t pid = 0;
    const int failed = ChildSpawn::spawn(plan, &pid);
    ChildSpawn::closeFd(in[0]);
    ChildSpawn::closeFd(out[1]);
    if (failed != 0) {
        ChildSpawn::closeFd(in[1]);
        ChildSpawn::closeFd(out[0]);
        return {{}, 127};
    }

    std::thread([fd = in[1], input]() mutable {
        qsizetype written = 0;
        while (written < input.size()) {
            const ssize_t n = ::write(fd, input.constData() + written, size_t(input.size() - written));
            if (n <= 0)
                break;
            written += n;
        }
        ChildSpawn::closeFd(fd);
    }).detach();

    auto box = std::make_shared<HelperOutputBox>();
    std::thread([box, fd = out[0]]() mutable {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                break;
            std::lock_guard guard(box->lock);
            box->bytes.append(chunk, qsizetype(n));
        }
        ChildSpawn::closeFd(fd);
        box->done.release();
    }).detach();

    int exitFd = ChildSpawn::openExitDescriptor(pid);
    bool exited = ChildSpawn::waitForExit(pid, exitFd, timeout);
    if (!exited) {
        helperSignal(pid, SIGTERM);
        exited = ChildSpawn::waitForExit(pid, exitFd, 0.5);
        if (!exited) {
            helperSignal(pid, SIGKILL);
            exited = ChildSpawn::waitForExit(pid, exitFd, 1.0);
        }
    }
    ChildSpawn::closeFd(exitFd);
    box->done.try_acquire_for(std::chrono::milliseconds(200));

    std::int32_t code = 128 + SIGKILL;
    if (exited)
        code = ChildSpawn::exitCode(ChildSpawn::reap(pid));
    else
        std::thread([pid] { ChildSpawn::reap(pid); }).detach(); // no zombie once it does end
    std::lock_guard guard(box->lock);
    return {box->bytes, code};
}

Result run(const QByteArray &stdinBytes, const QStringList &args, const QString &home, const QDateTime &now,
           const QHash<QString, QString> &env)
{
    std::optional<QString> wrapped;
    const qsizetype wrap = args.indexOf(QStringLiteral("--wrap"));
    if (wrap >= 0 && wrap + 1 < args.size())
        wrapped = args.at(wrap + 1);

    const auto record = ClaudeStatusline::normalize(stdinBytes, now);
    std::optional<QByteArray> stored;
    if (record)
        stored = helperStore(*record, home, now, env);
    if (wrapped)
        return runWrapped(*wrapped, stdinBytes, wrapTimeout);
    if (!stored)
        return {};
    const auto reading = ClaudeStatusline::parse(*stored);
    if (!reading)
        return {};
    const QString line = ClaudeStatusline::compactLine(*reading);
    return {line.isEmpty() ? QByteArray() : line.toUtf8() + '\n', 0};
}

} // namespace quendle::StatuslineHelper
