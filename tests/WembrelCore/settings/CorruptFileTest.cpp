#include "WembrelCore/settings/CorruptFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"

using namespace quendle;

TEST(CorruptFile, BlankMeansOnlyWhiteSpace)
{
    EXPECT_TRUE(CorruptFile::isBlank(""));
    EXPECT_TRUE(CorruptFile::isBlank("\n \t\r\n"));
    EXPECT_FALSE(CorruptFile::isBlank(QByteArray(1, '\0')));
    EXPECT_FALSE(CorruptFile::isBlank("{}"));
    EXPECT_FALSE(CorruptFile::isBlank("  \x0b"));
}

TEST(CorruptFile, QuarantineMovesTheFileUnderADatedName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("alerts.json");
    writeFile(path, "{broken");
    const QDateTime at(QDate(2026, 2, 3), QTime(9, 30, 5));
    EXPECT_EQ(CorruptFile::quarantineName("alerts.json", at), "alerts.json.corrupt-20260203-093005");
    ASSERT_TRUE(CorruptFile::quarantine(path, at));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(readFile(dir.filePath("alerts.json.corrupt-20260203-093005")), "{broken");
    EXPECT_TRUE(CorruptFile::hasQuarantined(path));
}

TEST(CorruptFile, SecondQuarantineInTheSameSecondKeepsTheFirstCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("alerts.json");
    const QDateTime at(QDate(2026, 2, 3), QTime(9, 30, 5));
    writeFile(path, "first");
    ASSERT_TRUE(CorruptFile::quarantine(path, at));
    writeFile(path, "second");
    ASSERT_TRUE(CorruptFile::quarantine(path, at));
    EXPECT_EQ(readFile(dir.filePath("alerts.json.corrupt-20260203-093005")), "first");
    EXPECT_EQ(readFile(dir.filePath("alerts.json.corrupt-20260203-093005-2")), "second");
}

TEST(CorruptFile, HasQuarantinedMatchesOnlyThisFilesCopies)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("history.json");
    writeFile(dir.filePath("history.json.bak"), "x");
    writeFile(dir.filePath("other.json.corrupt-20260101-000000"), "x");
    EXPECT_FALSE(CorruptFile::hasQuarantined(path));
    writeFile(dir.filePath("history.json.corrupt-20250101-120000"), "x");
    EXPECT_TRUE(CorruptFile::hasQuarantined(path));
    EXPECT_FALSE(CorruptFile::hasQuarantined(dir.filePath("missing/history.json")));
}
