#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingObserver.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

enum class Size { small, large };

struct SettingsStoreTest : ::testing::Test {
    MemoryUserDefaults defaults;
    SettingsStore store{defaults};
    QList<qint64> emitted;

    SettingsStoreTest()
    {
        QObject::connect(&store, &SettingsStore::changed, &store, [this](qint64 r) { emitted.append(r); });
    }
};

const SettingKey<double> kDelay{"general.delay", 1.5};
const SettingKey<QString> kName{"pet.name", ""};
const SettingKey<QStringList> kList{"notch.dockOrder", {}};

} // namespace

template <>
struct quendle::EnumNames<Size> {
    static constexpr std::array<std::pair<Size, std::string_view>, 2> items{{{Size::small, "small"}, {Size::large, "large"}}};
};

TEST_F(SettingsStoreTest, UnwrittenKeyReadsDefaultAndWritesNothing)
{
    EXPECT_EQ(store.value(kDelay), 1.5);
    EXPECT_FALSE(store.hasValue(kDelay));
    EXPECT_EQ(defaults.count(), 0);
    EXPECT_TRUE(emitted.isEmpty());
}

TEST_F(SettingsStoreTest, StoredFormIsCompactJsonBytes)
{
    store.setValue(kDelay, 0.5);
    store.setValue(kName, QString("a/b"));
    store.setValue(kList, QStringList{"home", "dev"});
    store.setValue(SettingKey<Size>{"media.size", Size::small}, Size::large);
    store.setValue(SettingKey<std::optional<int>>{"x.opt", 3}, std::optional<int>{});
    EXPECT_EQ(defaults.data("wembrel.general.delay"), "0.5");
    EXPECT_EQ(defaults.data("wembrel.pet.name"), "\"a\\/b\"");
    EXPECT_EQ(defaults.data("wembrel.notch.dockOrder"), "[\"home\",\"dev\"]");
    EXPECT_EQ(defaults.data("wembrel.media.size"), "\"large\"");
    EXPECT_EQ(defaults.data("wembrel.x.opt"), "null");
}

TEST_F(SettingsStoreTest, WrongShapeReadsDefaultAndStaysStored)
{
    defaults.setData("wembrel.general.delay", "\"fast\"");
    EXPECT_EQ(store.value(kDelay), 1.5);
    EXPECT_TRUE(store.hasValue(kDelay));
    EXPECT_EQ(defaults.data("wembrel.general.delay"), "\"fast\"");
}

TEST_F(SettingsStoreTest, EntriesThatAreNotDataAreInvisible)
{
    defaults.setBoolean("wembrel.general.delay", true);
    defaults.setValue("wembrel.pet.name", QString("\"x\""));
    EXPECT_FALSE(store.hasValue(kDelay));
    EXPECT_EQ(store.value(kName), "");
}

TEST_F(SettingsStoreTest, SameValueTwiceWritesAndNotifiesOnce)
{
    KeyVersion *version = store.box(kDelay.storageKey());
    store.setValue(kDelay, 2.0);
    store.setValue(kDelay, 2.0);
    EXPECT_EQ(store.revision(), 1);
    EXPECT_EQ(emitted, QList<qint64>{1});
    EXPECT_EQ(version->version(), 1);
}

TEST_F(SettingsStoreTest, WritingTheDefaultStoresIt)
{
    store.setValue(kDelay, 1.5);
    EXPECT_TRUE(store.hasValue(kDelay));
    EXPECT_EQ(store.revision(), 1);
}

TEST_F(SettingsStoreTest, UnencodableValueIsDropped)
{
    store.setValue(kDelay, std::numeric_limits<double>::infinity());
    store.record(kDelay, std::nan(""));
    EXPECT_FALSE(store.hasValue(kDelay));
    EXPECT_EQ(store.value(kDelay), 1.5);
    EXPECT_EQ(store.revision(), 0);
}

TEST_F(SettingsStoreTest, ResetAlwaysNotifies)
{
    store.reset(kDelay);
    EXPECT_EQ(store.box(kDelay.storageKey())->version(), 1);
    EXPECT_EQ(emitted, QList<qint64>{1});

    store.setValue(kDelay, 3.0);
    store.reset(kDelay);
    EXPECT_FALSE(store.hasValue(kDelay));
    EXPECT_EQ(store.value(kDelay), 1.5);
}

TEST_F(SettingsStoreTest, RecordStoresWithoutNotifying)
{
    store.record(kDelay, 4.0);
    EXPECT_EQ(defaults.data(kDelay.storageKey()), "4");
    EXPECT_EQ(store.value(kDelay), 4.0);
    EXPECT_EQ(store.revision(), 0);
    EXPECT_TRUE(emitted.isEmpty());
    EXPECT_EQ(store.box(kDelay.storageKey())->version(), 0);
}

TEST_F(SettingsStoreTest, KeysOfOneNameShareTheStoredBytes)
{
    const SettingKey<int> asInt{"general.delay", 7};
    store.setValue(kDelay, 5.0);
    EXPECT_EQ(store.value(asInt), 5);
    store.setValue(kDelay, 5.5);
    EXPECT_EQ(store.value(asInt), 7); // 5.5 is no integer: the int key's default
    EXPECT_EQ(store.value(kDelay), 5.5);
}

TEST_F(SettingsStoreTest, ModifyAppliesTheWriteRules)
{
    store.modify(kList, [](QStringList &list) { list.append("home"); });
    store.modify(kList, [](QStringList &) {});
    EXPECT_EQ(store.value(kList), QStringList{"home"});
    EXPECT_EQ(store.revision(), 1);
}

TEST_F(SettingsStoreTest, ModuleAndAlertSwitchesDefaultFromTheCatalogue)
{
    EXPECT_FALSE(store.moduleEnabled("clipboard"));
    EXPECT_TRUE(store.moduleEnabled("ai"));
    EXPECT_TRUE(store.moduleEnabled("notch"));
    EXPECT_FALSE(store.alertEnabled("git.ciPass"));
    EXPECT_TRUE(store.alertEnabled("something.new"));

    store.setModuleEnabled("clipboard", true);
    store.setAlert("ai.finished", false);
    EXPECT_EQ(defaults.data("wembrel.module.clipboard.enabled"), "true");
    EXPECT_EQ(defaults.data("wembrel.alert.ai.finished.enabled"), "false");
    EXPECT_TRUE(store.moduleEnabled("clipboard"));
    EXPECT_FALSE(store.alertEnabled("ai.finished"));
}

TEST_F(SettingsStoreTest, RemoveRetiredCountsAndBumpsOnce)
{
    defaults.setData("wembrel.pet.name", "\"x\"");
    EXPECT_EQ(store.removeRetired(), 0);
    EXPECT_TRUE(emitted.isEmpty());

    defaults.setData("wembrel.menuBar.position", "1");
    defaults.setData("wembrel.notch.sizePreset", "\"big\"");
    defaults.setValue("NSStatusItem Visible wEmbrelIcon", true);
    defaults.setData("wembrel.alert.messages.mirror.x.enabled", "true");
    const qint64 epoch = store.epoch();
    EXPECT_EQ(store.removeRetired(), 4);
    EXPECT_EQ(emitted.size(), 1);
    EXPECT_EQ(store.epoch(), epoch + 1);
    EXPECT_EQ(defaults.dictionary().size(), 1);
    EXPECT_EQ(SettingsStore::retiredKeys().size(), 21);
}

TEST_F(SettingsStoreTest, SubscribersGetTheCurrentRevisionFirst)
{
    store.setValue(kDelay, 9.0);
    QObject context;
    QList<qint64> seen;
    store.subscribe(&context, [&](qint64 r) { seen.append(r); });
    store.setValue(kDelay, 8.0);
    EXPECT_EQ(seen, (QList<qint64>{1, 2}));
}

TEST_F(SettingsStoreTest, ObserverHearsOnlyTheKeysItRead)
{
    SettingObserver observer(store);
    int calls = 0;
    QObject::connect(&observer, &SettingObserver::changed, [&] { ++calls; });
    const double seen = observer.track([&] { return store.value(kDelay); });
    EXPECT_EQ(seen, 1.5);
    EXPECT_EQ(observer.followedCount(), 1);

    store.setValue(kName, QString("other"));
    EXPECT_EQ(calls, 0);
    store.setValue(kDelay, 2.0);
    EXPECT_EQ(calls, 1);
    store.record(kDelay, 3.0);
    EXPECT_EQ(calls, 1);
    store.bumpAll();
    EXPECT_EQ(calls, 2);

    observer.clear();
    store.setValue(kDelay, 4.0);
    EXPECT_EQ(calls, 2);
    observer.follow(kName);
    store.reset(kName);
    EXPECT_EQ(calls, 3);
}

TEST(SettingKey, StorageKeyFollowsARenamedKey)
{
    SettingKey<bool> key{"general.haptics", true};
    EXPECT_EQ(key.storageKey(), "wembrel.general.haptics");
    key.name = "general.other";
    EXPECT_EQ(key.storageKey(), "wembrel.general.other");
    EXPECT_EQ(key.storageHash(), qHash(QString("wembrel.general.other")));
}
