#include "WembrelClosedLidHelper/MarkerFile.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quendle {
namespace {

TEST(MarkerFile, ReadsOnlyAnExactPriorOneAsTrue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hold"));
    EXPECT_FALSE(MarkerFile::read(path));
    struct Case {
        QByteArray bytes;
        bool want;
    };
    const Case cases[] = {
        {"prior=1\n", true}, {"prior=1\n\n\n", true}, {"  prior=1 \r\n", true}, {"prior=1x\n", false},
        {"prior=0\n", false}, {"", false},          {"garbage", false},
    };
    for (const Case &c : cases) {
        writeFile(path, c.bytes);
        EXPECT_EQ(MarkerFile::read(path), c.want) << c.bytes.constData();
    }
}

TEST(MarkerFile, WritesPrivatelyAndNeverThroughALink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state/hold"));
    ASSERT_TRUE(MarkerFile::write(path, true));
    EXPECT_EQ(readFile(path), QByteArray("prior=1\n"));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QStringLiteral("state"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    // A link planted at the marker's place is replaced, not followed.
    const QString victim = dir.filePath(QStringLiteral("victim"));
    writeFile(victim, "keep");
    MarkerFile::remove(path);
    ASSERT_TRUE(QFile::link(victim, path));
    EXPECT_FALSE(MarkerFile::read(path));
    ASSERT_TRUE(MarkerFile::write(path, false));
    EXPECT_EQ(readFile(victim), QByteArray("keep"));
    EXPECT_EQ(MarkerFile::read(path), false);

    MarkerFile::remove(path);
    EXPECT_FALSE(MarkerFile::read(path));
    MarkerFile::remove(path);
}

} // namespace
} // namespace quendle
