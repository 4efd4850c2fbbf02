#include "WembrelCore/settings/CorruptFile.h"
#include "WembrelCore/settings/FileUserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"

#include <sys/stat.h>

using namespace quendle;

namespace {
const QString kApp = QStringLiteral("com.quendle.app");


QList<QPair<QString, QVariant>> sampleEntries()
{
    return {
        {"wembrel.general.haptics", QByteArray("true")},
        {"wembrel.internal.legacyMigrated", true},
        {"count", qint64(9007199254740993LL)},
        {"ratio", 0.25},
        {"name", QString("a/b")},
        {"list", QStringList{"x", "y"}},
        {"when", QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)},
        {"nested", QVariantMap{{"k", QVariantList{1, QByteArray("\x01")}}}},
    };
}
} // namespace

TEST(FileUserDefaults, KeepsTypesAndOrderAcrossReopening)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("config/Quendle");
    {
        FileUserDefaults defaults(folder, kApp);
        for (const auto &[key, value] : sampleEntries())
            defaults.setValue(key, value);
    }
    FileUserDefaults reopened(folder, kApp);
    const auto entries = reopened.dictionary();
    ASSERT_EQ(entries.size(), sampleEntries().size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].first, sampleEntries()[i].first);
        EXPECT_EQ(entries[i].second.metaType(), sampleEntries()[i].second.metaType()) << entries[i].first.toStdString();
        EXPECT_EQ(entries[i].second, sampleEntries()[i].second) << entries[i].first.toStdString();
    }
    // A byte string is not a Boolean and a Boolean is not a byte string.
    EXPECT_EQ(reopened.data("wembrel.general.haptics"), "true");
    EXPECT_FALSE(reopened.boolean("wembrel.general.haptics"));
    EXPECT_EQ(reopened.boolean("wembrel.internal.legacyMigrated"), true);
    EXPECT_FALSE(reopened.data("wembrel.internal.legacyMigrated"));
}

TEST(FileUserDefaults, FolderAndFileArePrivate)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("config/Quendle");
    FileUserDefaults defaults(folder, kApp);
    defaults.setData("wembrel.a", "1");
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(fileMode(folder), 0700u);
    EXPECT_EQ(fileMode(defaults.filePath()), 0600u);
    defaults.setData("wembrel.a", "2");
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(fileMode(defaults.filePath()), 0600u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"com.quendle.app.json"});
}

TEST(FileUserDefaults, WritesOnlyWhenSomethingChanged)
{
    QTemporaryDir dir;
    FileUserDefaults defaults(dir.path(), kApp);
    defaults.setData("wembrel.a", "1");
    defaults.setData("wembrel.b", "2");
    EXPECT_TRUE(defaults.hasPendingChanges());
    EXPECT_EQ(defaults.saveCount(), 0); // debounced
    defaults.flush();
    EXPECT_EQ(defaults.saveCount(), 1);

    defaults.setData("wembrel.a", "1");
    defaults.remove("wembrel.missing");
    EXPECT_FALSE(defaults.hasPendingChanges());
    defaults.flush();
    EXPECT_EQ(defaults.saveCount(), 1);

    // Same bytes under another type is a change.
    defaults.setValue("wembrel.a", QString("1"));
    EXPECT_TRUE(defaults.hasPendingChanges());
}

TEST(FileUserDefaults, DamagedFileIsSetAsideAndNotOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("com.quendle.app.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"format\":1,\"entries\":[[\"k\",{\"bool\":tru");
    }
    FileUserDefaults defaults(dir.path(), kApp);
    EXPECT_TRUE(defaults.dictionary().isEmpty());
    EXPECT_TRUE(CorruptFile::hasQuarantined(path));
    defaults.setBoolean("k", true);
    EXPECT_TRUE(defaults.flush());
    EXPECT_EQ(FileUserDefaults(dir.path(), kApp).boolean("k"), true);
}

TEST(FileUserDefaults, BlankFileIsEmptyNotDamaged)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("com.quendle.app.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" \n");
    file.close();
    FileUserDefaults defaults(dir.path(), kApp);
    EXPECT_TRUE(defaults.dictionary().isEmpty());
    EXPECT_FALSE(CorruptFile::hasQuarantined(file.fileName()));
}

TEST(FileUserDefaults, ReadsAnotherApplicationsDomainBesideItsOwn)
{
    QTemporaryDir dir;
    {
        FileUserDefaults old(dir.path(), "com.wembrel.app");
        old.setData("wembrel.pet.name", "\"Mo\"");
    }
    FileUserDefaults defaults(dir.path(), kApp);
    const auto domain = defaults.persistentDomain("com.wembrel.app");
    ASSERT_TRUE(domain);
    ASSERT_EQ(domain->size(), 1);
    EXPECT_EQ(domain->first().second, QVariant(QByteArray("\"Mo\"")));
    EXPECT_FALSE(defaults.persistentDomain("com.nobody.app"));
}

TEST(FileUserDefaults, StandardFolderFollowsXdgConfigHome)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-test");
    EXPECT_EQ(FileUserDefaults::standardFolder(), "/tmp/xdg-test/Quendle");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FileUserDefaults::standardFolder(), QDir::homePath() + "/.config/Quendle");
    if (!saved.isNull())
        qputenv("XDG_CONFIG_HOME", saved);
}
