#include "WembrelCore/settings/SettingRegistry.h"
#include "WembrelCore/settings/SettingsIndex.h"

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

TEST(SettingRegistry, DeclaresKeysFamiliesAndChecks)
{
    SettingRegistry registry;
    registry.add(SettingKey<QString>(u"demo.path"_s, u"a/b"_s), SettingValidators::anyValue<QString>());
    registry.add(SettingKey<qint64>(u"demo.stamp"_s, 7));
    registry.addName(u"demo.later"_s, SettingValidators::intRange(1, 3));
    registry.add(SettingKey<bool>(u"demo.path"_s, true), SettingValidators::anyValue<bool>());
    QStringList asked;
    registry.addFamily({u"demo"_s, [&asked](const QStringList &pieces, const QByteArray &data) -> std::optional<bool> {
                            asked.append(pieces.join(u'|'));
                            if (pieces.last() != u"on")
                                return std::nullopt;
                            return data == "true";
                        }});

    // The first declaration of a name stands; the second is reported.
    ASSERT_EQ(registry.declarations().size(), 3);
    EXPECT_EQ(registry.declaration(u"demo.path"_s)->defaultData, QByteArray(R"("a\/b")"));
    EXPECT_EQ(registry.declaration(u"demo.later"_s)->defaultData, std::nullopt);
    EXPECT_EQ(registry.duplicates(), QStringList{u"demo.path"_s});

    struct Case {
        QString key;
        QByteArray data;
        std::optional<bool> verdict;
    };
    const Case cases[]{
        {u"wembrel.demo.path"_s, R"("x")", true},
        {u"wembrel.demo.path"_s, "true", false},
        {u"wembrel.demo.later"_s, "2", true},
        {u"wembrel.demo.later"_s, "4", false},
        // Bookkeeping is never imported, and other prefixes are not ours.
        {u"wembrel.demo.stamp"_s, "7", std::nullopt},
        {u"demo.path"_s, R"("x")", std::nullopt},
        {u"wembrel.demo.x.on"_s, "true", true},
        {u"wembrel.demo.x.on"_s, "false", false},
        {u"wembrel.demo.x.off"_s, "true", std::nullopt},
        // Empty pieces are dropped before the family sees the name; too short a name never reaches it.
        {u"wembrel.demo..x..on"_s, "true", true},
        {u"wembrel.demo.on"_s, "true", std::nullopt},
        {u"wembrel.other.x.on"_s, "true", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(registry.validate(c.key, c.data), c.verdict) << c.key.toStdString() << " " << c.data.toStdString();
    EXPECT_EQ(asked, (QStringList{u"demo|x|on"_s, u"demo|x|on"_s, u"demo|x|off"_s, u"demo|x|on"_s}));

    const auto importable = registry.importable();
    EXPECT_EQ(QSet<QString>(importable.keyBegin(), importable.keyEnd()),
              (QSet<QString>{u"wembrel.demo.path"_s, u"wembrel.demo.later"_s}));
}

// Every row of the settings window that stores something names a key an area
// has registered, so search, restore and reset never point at nothing.
TEST(SettingRegistry, IndexRowsNameRegisteredKeys)
{
    const SettingRegistry &registry = SettingRegistry::shared();
    EXPECT_EQ(registry.duplicates(), QStringList{});
    // Internal working state whose features have not declared their keys yet.
    const QSet<QString> undeclared{u"keepAwake.lidChoice"_s, u"pet.memory"_s,         u"pet.smart"_s,
                                   u"pet.chat.probes"_s,     u"audio.micMuteLedger"_s, u"keepAwake.autoEnabled"_s};
    for (const SettingEntry &entry : SettingsIndex::all()) {
        QStringList keys = entry.alsoKeys;
        if (entry.key)
            keys.prepend(*entry.key);
        for (const QString &key : keys) {
            ASSERT_TRUE(key.startsWith(u"wembrel."_s)) << key.toStdString();
            const QString name = key.sliced(8);
            // Every alert kind's row resets a pet route; only kinds the pet can act out may import one.
            if (undeclared.contains(name) || registry.declaration(name) || name.endsWith(u".petRoute"_s))
                continue;
            // Family keys: the check of a well-formed value decides, whatever its answer.
            const bool inFamily = registry.validate(key, "true").has_value() || registry.validate(key, "1").has_value() ||
                                  registry.validate(key, R"("ear")").has_value();
            EXPECT_TRUE(inFamily) << key.toStdString() << " is in the index but no area registers it";
        }
    }
}
