#include "WembrelCore/events/AlertRecord.h"
#include "WembrelCore/foundation/ReferenceDate.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

using R = AlertRecord;

const QDateTime kRecordAt = QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);

AlertRecord recordWithAction(std::optional<R::Action> action, const QString &moduleID = u"docker"_s)
{
    return AlertRecord::make(u"docker.crashed"_s, moduleID, u"web exited"_s, u"code 1"_s, kRecordAt, std::move(action));
}

std::optional<R::Action> recordVetted(const R::Action &action) { return recordWithAction(action).sanitized().action; }

QStringList recordPaths(int n, const QString &prefix = u"/tmp/f"_s)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(prefix + QString::number(i));
    return out;
}

} // namespace

TEST(AlertRecord, MakeCutsTextsByUserCharactersAndKeepsTheDateAndAction)
{
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s; // one character, several code points
    const QString title = QString(79, u'a') + u"b"_s + family;              // 81 characters
    const R record = R::make(QString(61, u'k'), QString(70, u'm'), title, QString(130, u't'), kRecordAt, R::RestartTimer{0});
    EXPECT_EQ(record.kind.size(), 60);
    EXPECT_EQ(record.moduleID.size(), 60);
    EXPECT_EQ(record.title, QString(79, u'a') + u"b"_s);
    EXPECT_EQ(record.text.size(), 120);
    EXPECT_EQ(record.date, kRecordAt);
    EXPECT_EQ(record.action, std::optional<R::Action>(R::RestartTimer{0})) << "vetting waits for the history";
    EXPECT_NE(record.id, R::make(u"k"_s, u"m"_s, u"t"_s, u"x"_s, kRecordAt).id);

    R loose = record;
    loose.title = title;
    const R clean = loose.sanitized();
    EXPECT_EQ(clean.id, record.id);
    EXPECT_EQ(clean.title.size(), 80);
    EXPECT_FALSE(clean.action);
}

TEST(AlertRecord, VettingKeepsFixesOrDropsEachAction)
{
    const QString longID = QString(201, u'x');
    struct Case {
        const char *name;
        R::Action in;
        std::optional<R::Action> out;
    };
    const QList<Case> cases{
        {"join only pwd", R::Join{QUrl(u"https://zoom.us/j/123?pwd=secret"_s)}, R::Join{QUrl(u"https://zoom.us/j/123"_s)}},
        {"join PWD and other", R::Join{QUrl(u"https://zoom.us/j/123?PWD=s&from=cal"_s)},
         R::Join{QUrl(u"https://zoom.us/j/123?from=cal"_s)}},
        {"join passcode pw password", R::Join{QUrl(u"https://meet.google.com/abc?passcode=1&pw=2&password=3&x=1"_s)},
         R::Join{QUrl(u"https://meet.google.com/abc?x=1"_s)}},
        {"join no query", R::Join{QUrl(u"https://meet.google.com/abc"_s)}, R::Join{QUrl(u"https://meet.google.com/abc"_s)}},
        {"join not a meeting", R::Join{QUrl(u"https://example.com/j/1?pwd=x"_s)}, std::nullopt},
        {"join plain http", R::Join{QUrl(u"http://zoom.us/j/1"_s)}, std::nullopt},
        {"open", R::Open{u"nothing-like-a-module"_s}, R::Open{u"nothing-like-a-module"_s}},
        {"complete empty", R::CompleteReminder{u""_s}, R::CompleteReminder{u""_s}},
        {"complete 200", R::CompleteReminder{QString(200, u'x')}, R::CompleteReminder{QString(200, u'x')}},
        {"complete 201", R::CompleteReminder{longID}, std::nullopt},
        {"snooze 201", R::SnoozeReminder{longID}, std::nullopt},
        {"logs empty", R::ContainerLogs{u""_s}, std::nullopt},
        {"logs 201", R::ContainerLogs{longID}, std::nullopt},
        {"logs", R::ContainerLogs{u"web"_s}, R::ContainerLogs{u"web"_s}},
        {"clean up empty", R::CleanUpApp{u""_s}, std::nullopt},
        {"clean up", R::CleanUpApp{u"com.example.app"_s}, R::CleanUpApp{u"com.example.app"_s}},
        {"timer 0", R::RestartTimer{0}, std::nullopt},
        {"timer -5", R::RestartTimer{-5}, std::nullopt},
        {"timer 1", R::RestartTimer{1}, R::RestartTimer{1}},
        {"timer 600", R::RestartTimer{600}, R::RestartTimer{600}},
        {"timer 601", R::RestartTimer{601}, std::nullopt},
        {"reveal 25", R::Reveal{recordPaths(25)}, R::Reveal{recordPaths(20)}},
        {"reveal relative", R::Reveal{{u"a/b"_s, u"~/c"_s}}, std::nullopt},
        {"reveal too long", R::Reveal{{u"/"_s + QString(1024, u'p')}}, std::nullopt},
        {"reveal mixed", R::Reveal{{u"rel"_s, u"/"_s + QString(1023, u'p'), u"/ok"_s}},
         R::Reveal{{u"/"_s + QString(1023, u'p'), u"/ok"_s}}},
        {"url localhost caps", R::OpenURL{QUrl(u"HTTP://LOCALHOST:3000/x"_s)}, R::OpenURL{QUrl(u"HTTP://LOCALHOST:3000/x"_s)}},
        {"url https loopback", R::OpenURL{QUrl(u"https://127.0.0.1/"_s)}, R::OpenURL{QUrl(u"https://127.0.0.1/"_s)}},
        {"url ipv6 loopback", R::OpenURL{QUrl(u"http://[::1]:8080/"_s)}, R::OpenURL{QUrl(u"http://[::1]:8080/"_s)}},
        {"url file", R::OpenURL{QUrl(u"file:///etc/passwd"_s)}, std::nullopt},
        {"url other host", R::OpenURL{QUrl(u"http://example.com/"_s)}, std::nullopt},
        {"url lookalike host", R::OpenURL{QUrl(u"http://localhost.example.com/"_s)}, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto out = recordVetted(c.in);
        EXPECT_EQ(out, c.out) << c.name;
        if (out && std::holds_alternative<R::Join>(*out)) {
            // No bare "?" is left behind when the last query item goes.
            EXPECT_EQ(std::get<R::Join>(*out).url.toString().contains(u'?'), std::get<R::Join>(*c.out).url.hasQuery())
                << c.name;
        }
    }
}

TEST(AlertRecord, BrandFollowsAgentTitlesMeetingsAndModules)
{
    const auto make = [](const QString &kind, const QString &moduleID, const QString &title,
                         std::optional<R::Action> action = std::nullopt) {
        return R::make(kind, moduleID, title, u""_s, kRecordAt, std::move(action));
    };
    struct Case {
        const char *name;
        AlertRecord record;
        std::optional<Brand> brand;
    };
    const QList<Case> cases{
        {"codex and words", make(u"ai.finished"_s, u"ai"_s, u"Codex finished the build"_s), Brand::codex},
        {"codex letters", make(u"ai.finished"_s, u"ai"_s, u"Codexes rule"_s), std::nullopt},
        {"claude code", make(u"ai.stuck"_s, u"ai"_s, u"CLAUDE CODE needs you"_s), Brand::claude},
        {"claude alone", make(u"ai.finished"_s, u"ai"_s, u"claude"_s), Brand::claude},
        {"gemini not tried", make(u"ai.finished"_s, u"ai"_s, u"Gemini finished"_s), std::nullopt},
        {"git module", make(u"git.review"_s, u"git"_s, u"Review"_s), Brand::github},
        {"brew module", make(u"brew.done"_s, u"brew"_s, u"Upgraded"_s), Brand::homebrew},
        {"webex beats module", make(u"docker.x"_s, u"docker"_s, u"t"_s, R::Join{QUrl(u"https://acme.webex.com/meet/x"_s)}),
         std::nullopt},
        {"zoom link", make(u"calendar.meeting"_s, u"calendar"_s, u"t"_s, R::Join{QUrl(u"https://zoom.us/j/1"_s)}),
         Brand::zoom},
        {"bad link falls to module", make(u"docker.x"_s, u"docker"_s, u"t"_s, R::Join{QUrl(u"https://example.com"_s)}),
         Brand::docker},
        {"other module", make(u"disk.low"_s, u"disk"_s, u"t"_s), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.record.brand(), c.brand) << c.name;
}

TEST(AlertRecord, JsonRoundTripsEveryActionInTheStoredShape)
{
    const QList<R::Action> actions{
        R::Join{QUrl(u"https://zoom.us/j/1"_s)}, R::Open{u"docker"_s},       R::CompleteReminder{u"r1"_s},
        R::SnoozeReminder{u"r2"_s},              R::ContainerLogs{u"web"_s}, R::RestartTimer{25},
        R::Reveal{{u"/a"_s, u"/b"_s}},           R::CleanUpApp{u"com.x"_s},  R::OpenURL{QUrl(u"http://localhost:3000/"_s)},
    };
    for (const R::Action &action : actions) {
        R record = recordWithAction(action);
        record.date = kRecordAt.addMSecs(250);
        const QJsonObject json = record.toJson();
        EXPECT_EQ(json.value(u"id").toString(), record.id.toString(QUuid::WithoutBraces).toUpper());
        EXPECT_DOUBLE_EQ(json.value(u"date").toDouble(), ReferenceDate::secondsSinceEpoch(kRecordAt) + 0.25);
        EXPECT_EQ(json.value(u"action").toObject().size(), 1);
        EXPECT_EQ(R::fromJson(json), record) << QJsonDocument(json).toJson().constData();
    }
    EXPECT_EQ(recordWithAction(R::RestartTimer{25}).toJson().value(u"action").toObject(),
              QJsonObject({{u"restartTimer"_s, QJsonObject{{u"_0"_s, 25}}}}));
    EXPECT_FALSE(recordWithAction(std::nullopt).toJson().contains(u"action"));

    // Stored links written by hand or by older versions read back the same after a save.
    QJsonObject odd = recordWithAction(std::nullopt).toJson();
    odd.insert(u"action"_s, QJsonObject{{u"openURL"_s, QJsonObject{{u"_0"_s, u"http://[::1]:5173##x#/"_s}}}});
    const auto once = R::fromJson(odd);
    ASSERT_TRUE(once);
    EXPECT_EQ(R::fromJson(once->toJson()), once);
}

TEST(AlertRecord, ReadingRefusesBadRecordsAndBadActions)
{
    const QJsonObject good = recordWithAction(std::nullopt).toJson();
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject o = good;
        o.insert(QLatin1StringView(key), value);
        return o;
    };
    const auto without = [&](const char *key) {
        QJsonObject o = good;
        o.remove(QLatin1StringView(key));
        return o;
    };
    QString error;
    EXPECT_FALSE(R::fromJson(with("action", QJsonObject{{u"open"_s, QJsonObject{{u"_0"_s, u"a"_s}}},
                                                        {u"reveal"_s, QJsonObject{{u"_0"_s, QJsonArray{}}}}}),
                             &error));
    EXPECT_EQ(error, u"Invalid number of keys found, expected one."_s);
    EXPECT_FALSE(R::fromJson(with("action", QJsonObject{{u"launchRocket"_s, QJsonObject{{u"_0"_s, 1}}}})));
    // A key naming no case beside one real case is ignored.
    EXPECT_TRUE(R::fromJson(with("action", QJsonObject{{u"open"_s, QJsonObject{{u"_0"_s, u"a"_s}}}, {u"x"_s, 1}})));

    const QList<std::pair<const char *, QJsonObject>> bad{
        {"no title", without("title")},
        {"no date", without("date")},
        {"no id", without("id")},
        {"id not a uuid", with("id", u"hello"_s)},
        {"braced id", with("id", u"{"_s + good.value(u"id").toString() + u"}"_s)},
        {"date as text", with("date", u"2026-01-01T00:00:00Z"_s)},
        {"absurd date", with("date", 1e300)},
        {"kind a number", with("kind", 3)},
        {"timer as text", with("action", QJsonObject{{u"restartTimer"_s, QJsonObject{{u"_0"_s, u"5"_s}}}})},
        {"timer fraction", with("action", QJsonObject{{u"restartTimer"_s, QJsonObject{{u"_0"_s, 2.5}}}})},
        {"missing _0", with("action", QJsonObject{{u"open"_s, QJsonObject{}}})},
        {"bad url", with("action", QJsonObject{{u"openURL"_s, QJsonObject{{u"_0"_s, u"http://exa mple.com"_s}}}})},
        {"reveal with number", with("action", QJsonObject{{u"reveal"_s, QJsonObject{{u"_0"_s, QJsonArray{1}}}}})},
    };
    for (const auto &c : bad)
        EXPECT_FALSE(R::fromJson(c.second)) << c.first;
    // Either case of the id is read.
    EXPECT_TRUE(R::fromJson(with("id", good.value(u"id").toString().toLower())));
}

TEST(AlertRecord, LocalWebURLs)
{
    for (const char *url : {"http://localhost", "HTTPS://LocalHost:8443/a", "http://127.0.0.1:3000", "http://[::1]/"})
        EXPECT_TRUE(isLocalWebURL(QUrl(QString::fromLatin1(url)))) << url;
    for (const char *url : {"ftp://localhost", "http://127.0.0.2", "http://example.com", "localhost:3000", "", "file:///x"})
        EXPECT_FALSE(isLocalWebURL(QUrl(QString::fromLatin1(url)))) << url;
}
