#include "WembrelCore/integrations/CommandInbox.h"
#include "WembrelCore/integrations/ContextApp.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

const QString commandInboxAbsent = u"~absent"_s;

// A command file as the shell block writes it, with some fields changed or taken out.
QByteArray commandInboxFile(const QJsonObject &changes)
{
    QJsonObject object{{"kind", "command"}, {"name", "make"}, {"s", 42}, {"exit", 0}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value() == commandInboxAbsent)
            object.remove(it.key());
        else
            object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(CommandInboxTest, FileNamesAreWholeNamesOfTheWritersForm)
{
    const std::pair<const char *, bool> names[] = {
        {"cmd-123-1765000000.json", true}, {"cmd-1-1.json", true},          {".cmd-1-1.json.tmp", false},
        {"cmd-1-1.json.part", false},      {"cmd-1a-1.json", false},        {"cmd--1.json", false},
        {"cmd-1-.json", false},            {"cmd-1-2-3.json", false},       {"codex-1-1.json", false},
        {"claude-1-1.json", false},        {"xcmd-1-1.json", false},        {"cmd-\u0661-1.json", false},
    };
    for (const auto &[name, ok] : names)
        EXPECT_EQ(CommandInbox::isInboxFile(QString::fromUtf8(name)), ok) << name;
}

TEST(CommandInboxTest, ReadsTheShellHooksFile)
{
    const QByteArray written = R"({"kind":"command","name":"cargo","s":86400,"exit":-255,"term":"iTerm.app","app":""})";
    EXPECT_EQ(CommandInbox::parse(written),
              (CommandFinished{u"cargo"_s, 86400, -255, u"iTerm.app"_s, u"com.googlecode.iterm2"_s}));
    // Without term and app both stay absent.
    EXPECT_EQ(CommandInbox::parse(commandInboxFile({})), (CommandFinished{u"make"_s, 42, 0, std::nullopt, std::nullopt}));
}

TEST(CommandInboxTest, RefusesWhatTheBlockNeverWrites)
{
    const QJsonObject bad[] = {
        {{"kind", "claude"}},      {{"kind", QJsonValue()}},   {{"kind", commandInboxAbsent}},
        {{"name", "\u00E9\u00E8"}}, {{"name", ""}},           {{"name", 7}},
        {{"s", 86401}},            {{"s", -1}},                {{"s", "42"}},
        {{"s", 1.5}},              {{"s", commandInboxAbsent}}, {{"exit", 256}},
        {{"exit", -256}},          {{"exit", true}},           {{"exit", commandInboxAbsent}},
    };
    for (const QJsonObject &changes : bad) {
        const QByteArray file = commandInboxFile(changes);
        EXPECT_FALSE(CommandInbox::parse(file)) << file.toStdString();
    }
    for (const QByteArray &junk : {QByteArray(), QByteArray("[]"), QByteArray("{\"kind\":\"command\""),
                                   QByteArray("\"command\"")})
        EXPECT_FALSE(CommandInbox::parse(junk)) << junk.toStdString();
}

TEST(CommandInboxTest, SizeLimitIsExactlyOneKibibyte)
{
    QByteArray file = commandInboxFile({{"pad", ""}});
    const qsizetype room = CommandInbox::maxBytes - file.size();
    file = commandInboxFile({{"pad", QString(room, u'x')}});
    ASSERT_EQ(file.size(), 1024);
    EXPECT_TRUE(CommandInbox::parse(file));
    file = commandInboxFile({{"pad", QString(room + 1, u'x')}});
    EXPECT_FALSE(CommandInbox::parse(file));
}

TEST(CommandInboxTest, WordCleanerKeepsTheFirstWordsSafeCharacters)
{
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"/usr/local/bin/make -j8"_s, u"usrlocalbinmake"_s},
        {u"  git  push"_s, u"git"_s},
        {u"np\u200Bm\u0007 x"_s, u"npm"_s},          // format and control characters vanish before the split
        {u"\u00FCber x"_s, u"ber"_s},
        {u"\u00FC\u00FC x"_s, std::nullopt},          // only non-ASCII letters: nothing, never the next word
        {QString(50, u'a'), QString(40, u'a')},
        {u"c++ g.o_x-y"_s, u"c++"_s},
        {u""_s, std::nullopt},
    };
    for (const auto &[text, want] : cases)
        EXPECT_EQ(CommandInbox::cleanWord(text), want) << text.toStdString();
}

TEST(CommandInboxTest, OnlyKnownTerminalsAndEditorsAreNamed)
{
    const std::tuple<std::optional<QString>, std::optional<QString>, std::optional<QString>> cases[] = {
        {u"com.apple.Terminal"_s, std::nullopt, u"com.apple.Terminal"_s},
        {u"com.example.matches"_s, u"iTerm.app"_s, u"com.googlecode.iterm2"_s},
        {u"ab"_s, std::nullopt, std::nullopt},
        {u"com.jetbrains.fleet"_s, std::nullopt, u"com.jetbrains.fleet"_s},
        {u"com.jetbrains.x y"_s, std::nullopt, std::nullopt},
        {u"com.apple.dt.Xcode"_s, u"zed"_s, u"com.apple.dt.Xcode"_s},
        {std::nullopt, u"iterm.app"_s, std::nullopt},
        {std::nullopt, u"vscode"_s, u"com.microsoft.VSCode"_s},
        {std::nullopt, u"kitty"_s, u"net.kovidgoyal.kitty"_s},
    };
    for (const auto &[app, term, want] : cases)
        EXPECT_EQ(ContextApp::resolve(app, term), want) << app.value_or(u"-"_s).toStdString();
    EXPECT_EQ(ContextApp::termPrograms().size(), 11);
}

} // namespace quendle
