#include "WembrelCore/integrations/CodexNotifyHelper.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quendle {

namespace {

QString codexNotifyPayload(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

const QString codexNotifyTurn = codexNotifyPayload(
    {{"type", "agent-turn-complete"}, {"cwd", "/home/a/My Proj!"}, {"last-assistant-message", "done"}});

} // namespace

TEST(CodexNotifyHelperTest, FinishedTurnWhileTheAppRunsBecomesTheInboxFile)
{
    int asked = 0;
    const auto running = [&asked] { ++asked; return true; };
    const CodexNotifyHelper::Plan alone = CodexNotifyHelper::plan({codexNotifyTurn}, running);
    EXPECT_EQ(alone.inbox, QByteArray(R"({"agent":"codex","event":"stop","project":"My Proj"})"));
    EXPECT_FALSE(alone.exec);
    EXPECT_EQ(asked, 1);

    const QStringList previous{u"notify-send"_s, u"-a"_s, u"it's \"$HOME\""_s};
    const CodexNotifyHelper::Plan chained = CodexNotifyHelper::plan(previous + QStringList{codexNotifyTurn}, running);
    EXPECT_TRUE(chained.inbox);
    EXPECT_EQ(chained.exec, previous + QStringList{codexNotifyTurn});

    // The app not running: no file, the user's command still runs.
    const CodexNotifyHelper::Plan stopped =
        CodexNotifyHelper::plan(previous + QStringList{codexNotifyTurn}, [] { return false; });
    EXPECT_FALSE(stopped.inbox);
    EXPECT_EQ(stopped.exec, previous + QStringList{codexNotifyTurn});
}

TEST(CodexNotifyHelperTest, OtherNotificationsNeverAskWhetherTheAppRuns)
{
    const QString notTurn = codexNotifyPayload({{"type", "approval-requested"}, {"cwd", "/w"}});
    const QString tooBig = codexNotifyPayload(
        {{"type", "agent-turn-complete"}, {"pad", QString(int(CodexNotifyHelper::maxPayload), u'x')}});
    for (const QString &payload : {notTurn, tooBig, u"not json"_s, u"[1]"_s, u""_s}) {
        bool asked = false;
        const CodexNotifyHelper::Plan plan =
            CodexNotifyHelper::plan({u"say"_s, payload}, [&asked] { asked = true; return true; });
        EXPECT_FALSE(plan.inbox);
        EXPECT_FALSE(asked);
        EXPECT_EQ(plan.exec, (QStringList{u"say"_s, payload}));
    }
    EXPECT_EQ(CodexNotifyHelper::plan({}, [] { return true; }), CodexNotifyHelper::Plan{});
}

TEST(CodexNotifyHelperTest, ProjectIsTheFoldersCleanedName)
{
    const std::pair<QString, QString> cases[] = {
        {u"/home/a/My Proj!"_s, u"My Proj"_s},
        {u"/home/a/web/"_s, u"web"_s},
        {u"/"_s, u""_s},
        {u""_s, u""_s},
        {u"/w/\u30D7\u30ED\u30B8\u30A7\u30AF\u30C8_1.x-y"_s, u"\u30D7\u30ED\u30B8\u30A7\u30AF\u30C8_1.x-y"_s},
        {u"/w/a\"b\\c\nd"_s, u"abcd"_s},
        {u"/w/"_s + QString(100, u'p'), QString(80, u'p')},
    };
    for (const auto &[cwd, project] : cases)
        EXPECT_EQ(CodexNotifyHelper::projectName(cwd), project) << cwd.toStdString();
    // A cwd that is not text gives an empty project, still a file.
    const auto plan = CodexNotifyHelper::plan({codexNotifyPayload({{"type", "agent-turn-complete"}, {"cwd", 3}})},
                                              [] { return true; });
    EXPECT_EQ(plan.inbox, QByteArray(R"({"agent":"codex","event":"stop","project":""})"));
}

TEST(CodexNotifyHelperTest, ParseReadsOnlyFinishedCodexTurns)
{
    EXPECT_EQ(CodexNotifyHelper::parse(R"({"agent":"codex","event":"stop","project":""})"), u""_s);
    EXPECT_EQ(CodexNotifyHelper::parse(R"({"agent":"codex","event":"stop","project":"web"})"), u"web"_s);
    for (const QByteArray &bad : {QByteArray(R"({"agent":"codex","event":"start","project":"web"})"),
                                  QByteArray(R"({"agent":"claude","event":"stop","project":"web"})"),
                                  QByteArray(R"({"agent":"codex","event":"stop"})"),
                                  QByteArray(R"({"agent":"codex","event":"stop","project":1})"),
                                  QByteArray("[]"), QByteArray()})
        EXPECT_FALSE(CodexNotifyHelper::parse(bad)) << bad.toStdString();
    QByteArray big = R"({"agent":"codex","event":"stop","project":")" + QByteArray(1024, 'p') + "\"}";
    EXPECT_FALSE(CodexNotifyHelper::parse(big));
    // What the plan writes, the parser reads back.
    const auto plan = CodexNotifyHelper::plan({codexNotifyTurn}, [] { return true; });
    EXPECT_EQ(CodexNotifyHelper::parse(*plan.inbox), u"My Proj"_s);

    EXPECT_TRUE(CodexNotifyHelper::isInboxFile(u"codex-4242-1765000000.json"_s));
    for (const QString &name : {u".codex-1-1.json.tmp"_s, u"codex-1-1.jsonx"_s, u"codex-a-1.json"_s, u"cmd-1-1.json"_s})
        EXPECT_FALSE(CodexNotifyHelper::isInboxFile(name)) << name.toStdString();
}

} // namespace quendle
