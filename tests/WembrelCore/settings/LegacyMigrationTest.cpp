#include "WembrelCore/settings/LegacyMigration.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"

#include <sys/stat.h>
#include <sys/types.h>

using namespace quendle;

namespace {

QStringList names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct LegacyMigrationTest : ::testing::Test {
    QTemporaryDir home;
    MemoryUserDefaults into;
    QString oldFolder = home.filePath("share/wEmbrel");
    QString newFolder = home.filePath("share/Quendle");
};

} // namespace

TEST_F(LegacyMigrationTest, CopiesPreferencesUnchangedAndRunsOnce)
{
    const QList<QPair<QString, QVariant>> old{{"wembrel.pet.name", QByteArray("\"Mo\"")}, {"other", 3}};
    const auto report = LegacyMigration::run(old, into, oldFolder, newFolder);
    ASSERT_TRUE(report);
    EXPECT_EQ(*report, (LegacyMigration::Report{2, false, 0, std::nullopt}));
    EXPECT_EQ(into.data("wembrel.pet.name"), "\"Mo\"");
    EXPECT_EQ(into.value("other"), QVariant(3));
    EXPECT_EQ(into.boolean(LegacyMigration::markerKey), true);

    into.remove("other");
    writeFile(oldFolder + "/alerts.json", "[1]");
    EXPECT_FALSE(LegacyMigration::run(old, into, oldFolder, newFolder));
    EXPECT_FALSE(into.value("other").isValid());
    EXPECT_FALSE(QFileInfo::exists(newFolder));
}

TEST_F(LegacyMigrationTest, CopiesTheDataFolderWithoutInboxOrTemporaryFiles)
{
    writeFile(oldFolder + "/alerts.json", "[1]");
    writeFile(oldFolder + "/inbox/codex-1-2.json", "{}");
    writeFile(oldFolder + "/.alerts.json.sb-1234", "x");
    ::chmod(QFile::encodeName(oldFolder).constData(), 0755);

    const auto report = LegacyMigration::run(std::nullopt, into, oldFolder, newFolder);
    ASSERT_TRUE(report);
    EXPECT_EQ(*report, (LegacyMigration::Report{0, true, 1, std::nullopt}));
    EXPECT_EQ(names(newFolder), QStringList{"alerts.json"});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(newFolder).constData(), &st), 0);
    // Private whatever the old folder allowed.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST_F(LegacyMigrationTest, OldDataReplacesOnlyEmptyPlaceholders)
{
    writeFile(oldFolder + "/alerts.json", "[{\"kind\":\"ai.finished\"}]");
    writeFile(oldFolder + "/notes.json", "{\"text\":\"old\"}");
    writeFile(oldFolder + "/sub/inbox/kept.json", "1");
    writeFile(newFolder + "/alerts.json", " [] \n");
    writeFile(newFolder + "/notes.json", "{\"text\":\"new\"}");

    const auto report = LegacyMigration::run(std::nullopt, into, oldFolder, newFolder);
    ASSERT_TRUE(report);
    // alerts.json replaced, sub/ and sub/inbox/ made, kept.json copied; notes.json left alone.
    EXPECT_EQ(report->copiedItems, 4);
    EXPECT_EQ(readFile(newFolder + "/alerts.json"), "[{\"kind\":\"ai.finished\"}]");
    EXPECT_EQ(readFile(newFolder + "/notes.json"), "{\"text\":\"new\"}");
    EXPECT_EQ(readFile(newFolder + "/sub/inbox/kept.json"), "1");
}

TEST_F(LegacyMigrationTest, EmptyOldFolderStillCreatesTheNewOne)
{
    QDir().mkpath(oldFolder);
    const auto report = LegacyMigration::run(std::nullopt, into, oldFolder, newFolder);
    ASSERT_TRUE(report);
    EXPECT_EQ(*report, (LegacyMigration::Report{0, false, 0, std::nullopt}));
    EXPECT_TRUE(QFileInfo(newFolder).isDir());
}

TEST_F(LegacyMigrationTest, SocketsAndLinkLoopsDoNotStopTheCopy)
{
    writeFile(oldFolder + "/alerts.json", "[1]");
    ASSERT_EQ(::mkfifo(QFile::encodeName(oldFolder + "/agent.pipe").constData(), 0600), 0);
    QDir().mkpath(oldFolder + "/sub");
    ASSERT_TRUE(QFile::link(oldFolder, oldFolder + "/sub/loop"));

    const auto report = LegacyMigration::run(std::nullopt, into, oldFolder, newFolder);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->folderError);
    EXPECT_EQ(names(newFolder), (QStringList{"alerts.json", "sub"}));
    EXPECT_TRUE(QFileInfo(newFolder + "/sub/loop").isSymLink());
}

TEST_F(LegacyMigrationTest, FolderErrorIsReportedAndTheMarkerStillSet)
{
    writeFile(oldFolder + "/alerts.json", "[1]");
    writeFile(home.filePath("blocker"), "not a folder");
    const QString unreachable = home.filePath("blocker/Quendle");

    const QList<QPair<QString, QVariant>> old{{"k", true}};
    const auto report = LegacyMigration::run(old, into, oldFolder, unreachable);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->keys, 1);
    EXPECT_FALSE(report->copiedFolder);
    EXPECT_EQ(report->copiedItems, 0);
    EXPECT_TRUE(report->folderError);
    EXPECT_EQ(into.boolean(LegacyMigration::markerKey), true);
    EXPECT_FALSE(LegacyMigration::run(old, into, oldFolder, newFolder));
}

TEST_F(LegacyMigrationTest, LinuxLocationsFollowXdgDataHome)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("share")));
    EXPECT_EQ(LegacyMigration::oldFolderPath(), oldFolder);
    EXPECT_EQ(LegacyMigration::newFolderPath(), newFolder);

    MemoryUserDefaults defaults;
    defaults.setPersistentDomain(LegacyMigration::oldBundleID, {{"wembrel.general.haptics", QByteArray("false")}});
    writeFile(oldFolder + "/alerts.json", "[1]");
    const auto report = LegacyMigration::runForCurrentUser(defaults);
    ASSERT_TRUE(report);
    EXPECT_EQ(LegacyMigration::describe(*report), "migration: 1 preferences copied, 1 items copied");
    EXPECT_EQ(defaults.data("wembrel.general.haptics"), "false");
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}
