#include "WembrelCore/process/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quendle;

namespace {
void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}
} // namespace

TEST(SafeFile, ReadsRegularFilesUpToTheLimit)
{
    QTemporaryDir dir;
    write(dir.filePath("four"), "abcd");
    write(dir.filePath("empty"), "");
    EXPECT_EQ(SafeFile::read(dir.filePath("four"), 4), QByteArray("abcd"));
    EXPECT_EQ(SafeFile::read(dir.filePath("four"), 100), QByteArray("abcd"));
    EXPECT_EQ(SafeFile::read(dir.filePath("four"), 3), std::nullopt);
    EXPECT_EQ(SafeFile::read(dir.filePath("empty"), 0), QByteArray(""));
    EXPECT_EQ(SafeFile::size(dir.filePath("four")), 4);
    EXPECT_EQ(SafeFile::size(dir.filePath("empty")), 0);
}

TEST(SafeFile, RefusesWhatIsNotARegularFileOrIsALink)
{
    QTemporaryDir dir;
    write(dir.filePath("target"), "secret");
    QFile::link(dir.filePath("target"), dir.filePath("link"));
    ASSERT_EQ(::mkfifo(dir.filePath("fifo").toUtf8().constData(), 0600), 0);
    QDir(dir.path()).mkdir("real");
    write(dir.filePath("real/inside"), "ok");
    QFile::link(dir.filePath("real"), dir.filePath("linkedFolder"));

    for (const char *name : {"link", "fifo", "real", "missing"}) {
        EXPECT_EQ(SafeFile::read(dir.filePath(name), 1024), std::nullopt) << name;
        EXPECT_EQ(SafeFile::size(dir.filePath(name)), std::nullopt) << name;
    }
    // Links in earlier folders are still followed.
    EXPECT_EQ(SafeFile::read(dir.filePath("linkedFolder/inside"), 1024), QByteArray("ok"));
}
