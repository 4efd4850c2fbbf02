#include "hotkeys/KeyCombo.h"
#include "hotkeys/QuitAppLists.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace quendle;

namespace {
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

TEST(KeyCombo, StoredFormAndItsLimits)
{
    EXPECT_EQ(QJsonDocument(KeyCombo::openNotch.toJson()).toJson(QJsonDocument::Compact),
              R"({"keyCode":45,"modifiers":3})");
    EXPECT_EQ(KeyCombo::fromJson(parse(R"({"keyCode":4294967295,"modifiers":255})")),
              (KeyCombo{4294967295u, KeyModifiers{255}}));
    EXPECT_FALSE(KeyCombo::fromJson(parse(R"({"keyCode":4294967296,"modifiers":1})")));
    EXPECT_FALSE(KeyCombo::fromJson(parse(R"({"keyCode":1,"modifiers":256})")));
    EXPECT_FALSE(KeyCombo::fromJson(parse(R"({"keyCode":-1,"modifiers":1})")));
    EXPECT_FALSE(KeyCombo::fromJson(parse(R"({"keyCode":1})")));
    EXPECT_FALSE(KeyCombo::fromJson(parse(R"({"keyCode":"1","modifiers":1})")));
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
    EXPECT_FALSE(QuitAppLists::fromJson(parse(R"({"leftOut":[]})")));
}
