#include "WembrelCore/settings/FileUserDefaults.h"
#include "WembrelCore/settings/LegacyMigration.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include "WembrelCore/pet/PetKeys.h"
#include "WembrelCore/settings/GeneralKeys.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QByteArray b64(const QByteArray &bytes)
{
    return bytes.toBase64();
}

QByteArray file(std::initializer_list<std::pair<const char *, QByteArray>> members)
{
    QJsonObject object;
    for (const auto &[key, value] : members)
        object.insert(QString::fromUtf8(key), QString::fromLatin1(value));
    return QJsonDocument(object).toJson();
}

struct SettingsTransferTest : ::testing::Test {
    MemoryUserDefaults defaults;
    SettingsStore store{defaults};
    int emissions = 0;

    SettingsTransferTest()
    {
        QObject::connect(&store, &SettingsStore::changed, &store, [this] { ++emissions; });
    }
};

} // namespace

TEST_F(SettingsTransferTest, ExportIsPrettySortedBase64OfDataEntriesOnly)
{
    defaults.setData("wembrel.pet.name", "\"\xef\xbf\xbd?\"");
    defaults.setData("wembrel.general.haptics", "true");
    defaults.setBoolean(LegacyMigration::markerKey, true);
    defaults.setData("com.other.app.key", "1");
    defaults.setValue("wembrel.legacy.text", QString("x"));
    EXPECT_EQ(store.exportJSON(),
              "{\n"
              "  \"wembrel.general.haptics\" : \"dHJ1ZQ==\",\n"
              "  \"wembrel.pet.name\" : \"Iu+\\/vT8i\"\n"
              "}");
    MemoryUserDefaults empty;
    EXPECT_EQ(SettingsStore(empty).exportJSON(), "{}");
}

TEST_F(SettingsTransferTest, EmptyFileChangesNothingButClearsTheCache)
{
    store.setValue(Keys::haptics, false);
    defaults.setData(Keys::haptics.storageKey(), "true"); // behind the store's back
    const auto preview = store.previewImport("{}");
    ASSERT_TRUE(preview);
    EXPECT_EQ(*preview.value, (ImportPreview{0, 0}));
    const auto imported = store.importJSON("{}");
    ASSERT_TRUE(imported);
    EXPECT_EQ(*imported.value, 0);
    EXPECT_EQ(emissions, 1);
    EXPECT_TRUE(store.value(Keys::haptics)); // the cache was cleared
}

TEST_F(SettingsTransferTest, ReimportingAnExportCountsKnownKeysAsUnchanged)
{
    store.setValue(Keys::haptics, false);
    store.setValue(Keys::petName, QString("Mochi"));
    defaults.setData("wembrel.unknown.setting", "1");
    const QByteArray exported = store.exportJSON();
    emissions = 0;

    const auto preview = store.previewImport(exported);
    ASSERT_TRUE(preview);
    EXPECT_EQ(*preview.value, (ImportPreview{0, 2}));
    const auto imported = store.importJSON(exported);
    ASSERT_TRUE(imported);
    EXPECT_EQ(*imported.value, 2);
    EXPECT_EQ(emissions, 1);
    EXPECT_EQ(store.epoch(), 1);
}

TEST_F(SettingsTransferTest, OneBadKnownEntryRefusesTheWholeFile)
{
    const struct {
        QByteArray file;
        bool accepted;
    } cases[] = {
        {file({{"wembrel.alert.ai.finished.durationSec", b64("30")}}), true},
        {file({{"wembrel.alert.ai.finished.durationSec", b64("31")}, {"wembrel.general.haptics", b64("false")}}), false},
        {file({{"wembrel.away.forward.ai.stuck", b64("true")}}), true},
        {"{\"wembrel.general.haptics\": 1}", false},
        {"{\"wembrel.general.haptics\": \"dHJ1ZQ\"}", false}, // no padding
        {"{\"wembrel.general.haptics\": \"dHJ1 ZQ==\"}", false},
        {"{\"wembrel.unknown.key\": 1, \"other\": \"x\"}", true},
        {"[]", false},
        {"\"text\"", false},
        {"{\"wembrel.general.haptics\": ", false},
    };
    for (const auto &c : cases) {
        const auto outcome = store.importJSON(c.file);
        EXPECT_EQ(bool(outcome), c.accepted) << c.file.toStdString();
    }
    // Refused files wrote nothing.
    EXPECT_FALSE(defaults.data("wembrel.general.haptics"));
    EXPECT_EQ(defaults.data("wembrel.alert.ai.finished.durationSec"), "30");
    EXPECT_EQ(defaults.data("wembrel.away.forward.ai.stuck"), "true");
}

TEST_F(SettingsTransferTest, FailuresSayWhetherTheFileWasJson)
{
    EXPECT_EQ(store.importJSON("nope").error.kind, SettingsError::Kind::notJson);
    EXPECT_EQ(store.importJSON("[1]").error.kind, SettingsError::Kind::malformed);
    QByteArray huge = "{\"x\":\"" + QByteArray(SettingsStore::maxImportBytes, 'a') + "\"}";
    EXPECT_EQ(store.previewImport(huge).error.kind, SettingsError::Kind::malformed);
}

TEST_F(SettingsTransferTest, ForwardingAndLongKeysAreSkippedSilently)
{
    const QByteArray longKey = "wembrel.alert." + QByteArray(200, 'a') + ".enabled";
    const auto outcome = store.importJSON("{\"wembrel.away.forward.ai.working\": \"dHJ1ZQ==\", \"" + longKey +
                                          "\": 5, \"wembrel.general.haptics\": \"" + QByteArray(70000, 'A') + "\"}");
    EXPECT_FALSE(outcome); // the oversized value of a known key refuses the file
    const auto skipped = store.importJSON("{\"wembrel.away.forward.ai.working\": \"dHJ1ZQ==\", \"" + longKey + "\": 5}");
    ASSERT_TRUE(skipped);
    EXPECT_EQ(*skipped.value, 0);
    EXPECT_EQ(emissions, 0);
}

TEST_F(SettingsTransferTest, ResetsNotifyEveryoneOnce)
{
    store.reset(QStringList{});
    EXPECT_EQ(emissions, 1);

    store.setValue(Keys::haptics, false);
    defaults.setData("plain.key", "1");
    store.reset(QStringList{Keys::haptics.storageKey(), "plain.key"});
    EXPECT_TRUE(store.value(Keys::haptics));
    EXPECT_TRUE(defaults.data("plain.key"));
    EXPECT_EQ(emissions, 3);
}

TEST_F(SettingsTransferTest, ResetAllKeepsWorkingState)
{
    const SettingKey<QStringList> recent{"toolbox.recent", {}};
    store.setValue(Keys::haptics, false);
    store.setValue(Keys::petName, QString("Mochi"));
    store.setValue(recent, QStringList{"json"});
    defaults.setBoolean(LegacyMigration::markerKey, true);
    defaults.setData("wembrel.unlisted.setting", "1");

    store.resetAll();
    EXPECT_TRUE(store.value(Keys::haptics));
    EXPECT_EQ(store.value(Keys::petName), "");
    EXPECT_EQ(store.value(recent), QStringList{"json"});
    EXPECT_EQ(defaults.boolean(LegacyMigration::markerKey), true);
    EXPECT_TRUE(defaults.data("wembrel.unlisted.setting"));
}

TEST(SettingsTransferEndToEnd, ExportResetImportThroughTheSettingsFile)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));

    QByteArray exported;
    {
        FileUserDefaults defaults;
        SettingsStore store(defaults);
        store.setValue(Keys::haptics, false);
        store.setValue(Keys::petName, QString("Mo/chi"));
        store.setModuleEnabled("clipboard", true);
        exported = store.exportJSON();
        store.resetAll();
        store.setModuleEnabled("clipboard", false);
        EXPECT_TRUE(store.value(Keys::haptics));
        const auto imported = store.importJSON(exported);
        ASSERT_TRUE(imported);
        EXPECT_EQ(*imported.value, 3);
    } // flushed on destruction

    EXPECT_TRUE(QFile::exists(home.filePath("config/Quendle/com.quendle.app.json")));
    FileUserDefaults reopened;
    SettingsStore store(reopened);
    EXPECT_FALSE(store.value(Keys::haptics));
    EXPECT_EQ(store.value(Keys::petName), "Mo/chi");
    EXPECT_TRUE(store.moduleEnabled("clipboard"));
    EXPECT_EQ(store.exportJSON(), exported);

    qputenv("HOME", savedHome);
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}
