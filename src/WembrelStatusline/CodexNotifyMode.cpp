#include "CodexNotifyMode.h"

#include "WembrelCore/integrations/AppPresence.h"
#include "WembrelCore/integrations/CodexNotifyHelper.h"
#include "WembrelCore/integrations/KnownPaths.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::StatuslineCodexNotify {

namespace {

// mkdir -p with 0700 for every folder it creates; existing folders keep their mode.
void codexNotifyMakeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); ; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (!part.isEmpty())
            ::mkdir(part.constData(), 0700);
        if (slash < 0)
            return;
    }
}

bool codexNotifyWriteAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

bool writeInbox(const QString &folder, const QByteArray &bytes)
{
    const QByteArray dir = QFile::encodeName(folder);
    codexNotifyMakeFolders(dir);
    char name[96];
    std::snprintf(name, sizeof name, "codex-%lld-%lld.json", static_cast<long long>(::getpid()),
                  static_cast<long long>(std::time(nullptr)));
    const QByteArray finalPath = dir + '/' + name;
    const QByteArray temporary = dir + "/." + name + ".tmp";
    // A leftover of that name is replaced; a link planted there is removed, never followed.
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0 && codexNotifyWriteAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    ::rename(temporary.constData(), finalPath.constData());
    return true;
}

int run(int count, char **args, const QString &home)
{
    QStringList words;
    words.reserve(count);
    for (int i = 0; i < count; ++i)
        words.append(QString::fromLocal8Bit(args[i]));
    const CodexNotifyHelper::Plan plan =
        CodexNotifyHelper::plan(words, [&home] { return AppPresence::running(home); });
    if (plan.inbox)
        writeInbox(KnownPaths::inbox(home), *plan.inbox);
    if (!plan.exec || plan.exec->isEmpty())
        return 0;
    // The plan forwards every word as it came; exec the bytes Codex passed
    // (even those that are not UTF-8) as the exact vector, never through a shell.
    if (plan.exec->size() != count)
        return 127;
    ::execvp(args[0], args);
    return 127;
}

} // namespace quendle::StatuslineCodexNotify
