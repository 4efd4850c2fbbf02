#include "Wembrel/app/HarnessFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quendle;

namespace {

// The pid of a process that has exited and been reaped.
pid_t deadPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

TEST(HarnessFolder, RemovesOnlyOurFoldersOfProcessesThatAreGone)
{
    QTemporaryDir temp;
    QTemporaryDir outside;
    touch(outside.filePath("keep"));
    const QDir t(temp.path());
    const QString dead = HarnessFolder::prefix + QString::number(deadPid());
    const QString mine = HarnessFolder::prefix + QString::number(::getpid());
    const QString parent = HarnessFolder::prefix + QString::number(::getppid());
    ASSERT_TRUE(t.mkpath(dead + "/Quendle/deep"));
    touch(t.filePath(dead + "/Quendle/deep/file"));
    // A link inside is removed as a link; what it points to stays.
    ASSERT_TRUE(QFile::link(outside.path(), t.filePath(dead + "/Quendle/link")));
    ASSERT_TRUE(t.mkpath(mine + "/Quendle"));
    ASSERT_TRUE(t.mkpath(parent));
    // A link with a harness name is not one of our folders.
    const QString linked = HarnessFolder::prefix + QString::number(deadPid());
    ASSERT_TRUE(QFile::link(outside.path(), t.filePath(linked)));
    ASSERT_TRUE(t.mkpath(HarnessFolder::prefix + "12x"));

    EXPECT_EQ(HarnessFolder::removeStale(temp.path()), 1);
    QStringList left = t.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.sort();
    QStringList expected{mine, parent, linked, HarnessFolder::prefix + "12x"};
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFile::exists(outside.filePath("keep")));

    // Another user's folder stays (only checkable where we may give one away).
    if (::getuid() == 0) {
        const QString foreign = HarnessFolder::prefix + QString::number(deadPid());
        ASSERT_TRUE(t.mkpath(foreign));
        ASSERT_EQ(::chown(QFile::encodeName(t.filePath(foreign)).constData(), 12345, 12345), 0);
        EXPECT_EQ(HarnessFolder::removeStale(temp.path()), 0);
        EXPECT_TRUE(QFileInfo(t.filePath(foreign)).isDir());
    }
}
