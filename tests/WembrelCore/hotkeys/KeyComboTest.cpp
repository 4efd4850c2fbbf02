#include "WembrelCore/hotkeys/KeyCombo.h"
#include "WembrelCore/hotkeys/QuitAppLists.h"
#include "WembrelCore/hotkeys/ShortcutCatalog.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace quendle;

namespace {
QJsonObject jsonObject(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

TEST(KeyCombo, StoredFormAndItsLimits)
{
    EXPECT_EQ(QJsonDocument(KeyCombo::openNotch.toJson()).toJson(QJsonDocument::Compact),
              R"({"keyCode":45,"modifiers":3})");
    EXPECT_EQ(KeyCombo::fromJson(jsonObject(R"({"keyCode":4294967295,"modifiers":255})")),
              (KeyCombo{4294967295u, KeyModifiers{255}}));
    EXPECT_FALSE(KeyCombo::fromJson(jsonObject(R"({"keyCode":4294967296,"modifiers":1})")));
    EXPECT_FALSE(KeyCombo::fromJson(jsonObject(R"({"keyCode":1,"modifiers":256})")));
    EXPECT_FALSE(KeyCombo::fromJson(jsonObject(R"({"keyCode":-1,"modifiers":1})")));
    EXPECT_FALSE(KeyCombo::fromJson(jsonObject(R"({"keyCode":1})")));
    EXPECT_FALSE(KeyCombo::fromJson(jsonObject(R"({"keyCode":"1","modifiers":1})")));
    EXPECT_EQ(KeyCombo::clipboard, (KeyCombo{9, KeyModifiers{12}}));
    EXPECT_TRUE(KeyCombo::switchOutput.modifiers.contains(KeyModifiers::control() | KeyModifiers::option()));
}

TEST(QuitAppLists, Validity)
{
    EXPECT_TRUE((QuitAppLists{{"Safari"}, {}}).isValid());
    EXPECT_TRUE((QuitAppLists{{QString(199, u'x')}, {}}).isValid());
    EXPECT_FALSE((QuitAppLists{{QString(200, u'x')}, {}}).isValid());
    EXPECT_FALSE((QuitAppLists{{}, {""}}).isValid());
    QStringList many;
    for (int i = 0; i < 101; ++i)
        many << QString::number(i);
    EXPECT_FALSE((QuitAppLists{{}, many}).isValid());
    many.removeLast();
    EXPECT_TRUE((QuitAppLists{many, many}).isValid());
    EXPECT_FALSE(QuitAppLists::fromJson(jsonObject(R"({"leftOut":[]})")));
}

TEST(KeyCombo, DisplayAndTextForm)
{
    struct Case {
        KeyCombo combo;
        QString display;
        QString text;
    };
    const Case cases[]{
        {KeyCombo::openNotch, QStringLiteral("Super+Alt+N"), "ctrl+option+n"},
        {KeyCombo::palette, QStringLiteral("Alt+Space"), "option+space"},
        {KeyCombo::clipboard, QStringLiteral("Ctrl+Shift+V"), "shift+cmd+v"},
        {{36, KeyModifiers::command()}, QStringLiteral("Ctrl+Enter"), "cmd+return"},
        {{53, {}}, QStringLiteral("Esc"), "escape"},
        {{96, KeyModifiers::command()}, QStringLiteral("Ctrl+F5"), "cmd+f5"},
        {{24, KeyModifiers::option()}, QStringLiteral("Alt+="), "option+="},
        {{10, KeyModifiers::command()}, QStringLiteral("Ctrl+?"), "cmd+?"},
        // Meaningless bits are ignored by every rule.
        {{45, KeyModifiers{19}}, QStringLiteral("Super+Alt+N"), "ctrl+option+n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.combo.display(), c.display) << c.text.toStdString();
        EXPECT_EQ(c.combo.stringValue(), c.text);
    }
    EXPECT_NE((KeyCombo{45, KeyModifiers{19}}), KeyCombo::openNotch);
}

TEST(KeyCombo, GlobalShortcutRule)
{
    const KeyModifiers cmd = KeyModifiers::command();
    const KeyModifiers ctrl = KeyModifiers::control();
    const KeyModifiers opt = KeyModifiers::option();
    const QList<std::pair<KeyCombo, bool>> cases{
        {{0, KeyModifiers::shift()}, false},
        {{0, {}}, false},
        {{8, cmd}, false},
        {{12, ctrl | cmd}, false},
        {{53, opt | cmd}, false},
        {{10, ctrl | opt}, false},
        {{49, opt}, true},
        {{45, ctrl | opt}, true},
        {{96, cmd}, true},
        {{8, ctrl | cmd}, true},
    };
    for (const auto &[combo, allowed] : cases)
        EXPECT_EQ(combo.isAllowedGlobal(), allowed) << combo.stringValue().toStdString();
}

TEST(ShortcutCatalog, RowsAndLookup)
{
    const auto &rows = ShortcutCatalog::rows();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.first().id, "notch");
    EXPECT_EQ(rows.last().id, "away");
    EXPECT_EQ(rows.last().key.defaultValue.display(), QStringLiteral("Ctrl+Super+Alt+L"));
    EXPECT_EQ(rows[1].keywords, QStringList{QString::fromUtf8("\u2325space")});
    QSet<QString> names;
    QList<KeyCombo> defaults;
    for (const auto &row : rows) {
        EXPECT_TRUE(row.key.name.startsWith("hotkey.")) << row.id.toStdString();
        EXPECT_TRUE(row.key.defaultValue.isAllowedGlobal()) << row.id.toStdString();
        EXPECT_FALSE(defaults.contains(row.key.defaultValue)) << row.id.toStdString();
        defaults << row.key.defaultValue;
        names.insert(row.key.name);
    }
    EXPECT_EQ(names.size(), 12);

    ASSERT_NE(ShortcutCatalog::row("muteMics"), nullptr);
    EXPECT_EQ(ShortcutCatalog::row("muteMics")->key.name, "hotkey.muteMics");
    EXPECT_EQ(ShortcutCatalog::row("cleaning"), nullptr);
    EXPECT_EQ(ShortcutCatalog::row("Notch"), nullptr);
    EXPECT_EQ(ShortcutCatalog::row(""), nullptr);
}
