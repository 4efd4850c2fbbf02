#include "Wembrel/app/HarnessFolder.h"

#include "Wembrel/app/AppBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendle::HarnessFolder {

namespace {

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path) == 0 || errno == ENOENT ? 0 : -1;
}

bool running(qint64 pid)
{
    return pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

QString &ownFolder()
{
    static QString folder;
    return folder;
}

void removeOwn()
{
    if (!ownFolder().isEmpty())
        remove(ownFolder());
}

} // namespace

bool remove(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // Depth first, links removed as links, never crossing into another mount.
    return ::nftw(native.constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT) == 0;
}

int removeStale(const QString &tempFolder)
{
    int removed = 0;
    const QStringList names = QDir(tempFolder).entryList({prefix + QLatin1Char('*')},
                                                         QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        bool ok = false;
        const qint64 pid = name.mid(prefix.size()).toLongLong(&ok);
        if (!ok || pid <= 0 || name.mid(prefix.size()) != QString::number(pid) || running(pid))
            continue;
        if (remove(QDir(tempFolder).filePath(name)))
            ++removed;
    }
    return removed;
}

void adopt(const QStringList &arguments)
{
    if (!AppBundle::isHarness(arguments))
        return;
    removeStale(QDir::tempPath());
    ownFolder() = AppBundle::supportRoot(arguments);
    // Runs when the application object goes, after every module has stopped.
    qAddPostRoutine(removeOwn);
}

} // namespace quendle::HarnessFolder
