#include "FakeHttpTransport.h"
#include "WembrelCore/reports/ReportKeys.h"
#include "WembrelCore/reports/FeedbackModel.h"
#include "WembrelCore/reports/RecentErrorLog.h"
#include "WembrelCore/reports/ReportClient.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <atomic>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

class FakeReportClient : public ReportClient {
public:
    std::atomic<int> calls = 0;
    Answer next = u"r-1"_s;
    Answer report(const ReportPayload &) override
    {
        ++calls;
        return next;
    }
};

struct FeedbackModelTest : ::testing::Test {
    FakeReportClient client;
    FeedbackModel model{&client};

    FeedbackModelTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        model.machineHash = [] { return std::optional<QString>(u"hash"_s); };
        model.gatherDiagnostics = [](const std::optional<CrashReport> &) { return u"diag"_s; };
        model.macModel = [] { return u"ThinkPad"_s; };
        model.osVersion = u"Debian 12"_s;
        model.versionText = u"1.0 (dev)"_s;
    }

    // Sends and waits for the answer.
    bool sendAndWait()
    {
        std::optional<bool> result;
        QEventLoop loop;
        model.send([&](bool ok) {
            result = ok;
            loop.quit();
        });
        if (!result)
            loop.exec();
        return *result;
    }
    void waitForGathering()
    {
        while (model.gathering())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    static CrashReport crash() { return {u"Quendle.ips"_s, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC), u"EXC"_s, u"EXC · main"_s, u"text"_s}; }
    static FeatureIssue issue()
    {
        return {u"vitals.temperature"_s, u"Battery temperature"_s, u"System › Vitals"_s,
                FeatureFailed{u"Quendle couldn't read it."_s, u"no-temperature"_s}, {}, std::nullopt,
                QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC)};
    }
};

} // namespace

TEST_F(FeedbackModelTest, FormChecks)
{
    model.setMessage(QString(4000, u'a'));
    EXPECT_FALSE(model.messageProblem());
    model.setMessage(u"  "_s + QString(4001, u'a') + u"\n"_s);
    EXPECT_EQ(model.messageProblem(), u"Keep it under 4,000 characters (now 4,001)."_s);
    EXPECT_FALSE(model.canSend());

    model.setMessage(u"It broke"_s);
    model.setEmail(u"   "_s);
    EXPECT_FALSE(model.emailProblem());
    model.setEmail(u"ada@"_s);
    EXPECT_EQ(model.emailProblem(), u"That doesn't look like an email address."_s);
    EXPECT_FALSE(model.canSend());
    model.setEmail(u"ada@example.com"_s);
    EXPECT_TRUE(model.canSend());
    model.setMessage(u" \n "_s);
    EXPECT_FALSE(model.canSend());
}

TEST_F(FeedbackModelTest, CrashReportsAreCrashKindWithDiagnostics)
{
    model.setKind(ReportKind::idea);
    model.prepare(crash());
    EXPECT_TRUE(model.showPayload());
    EXPECT_TRUE(model.sendsDiagnostics());
    // The gathered text comes back through the event loop, so it is still pending here.
    EXPECT_TRUE(model.gathering());
    EXPECT_FALSE(model.canSend()) << "Send waits for the diagnostics";
    waitForGathering();
    EXPECT_TRUE(model.canSend());
    const QJsonObject json = model.payload().json();
    EXPECT_EQ(json.value(u"kind"_s).toString(), u"crash"_s);
    EXPECT_EQ(json.value(u"signature"_s).toString(), u"EXC · main"_s);
    EXPECT_EQ(json.value(u"diagnostics"_s).toString(), u"diag"_s);
}

TEST_F(FeedbackModelTest, IssueReportsCarryTheIssueBlockAndKeepTheNote)
{
    model.prepare(issue());
    model.setMessage(u"since the update"_s);
    model.prepare(issue());
    EXPECT_EQ(model.message(), u"since the update"_s) << "the same issue keeps what was typed";
    ReportPayload p = model.payload();
    EXPECT_EQ(p.kind, ReportKind::error);
    ASSERT_TRUE(p.diagnostics);
    EXPECT_TRUE(p.diagnostics->startsWith(u"Feature: vitals.temperature (System › Vitals)"_s));
    EXPECT_FALSE(p.diagnostics->contains(u"diag"_s));

    model.setIncludeDiagnostics(true);
    waitForGathering();
    p = model.payload();
    EXPECT_TRUE(p.diagnostics->endsWith(u"\n\ndiag"_s));
}

TEST_F(FeedbackModelTest, SendOnceAndKeepTheFormOnFailure)
{
    model.setMessage(u"Hello"_s);
    client.next = ReportServerError::rateLimited();
    EXPECT_FALSE(sendAndWait());
    EXPECT_EQ(model.phase(), FeedbackModel::Phase(FeedbackModel::Failed{ReportServerError::rateLimited().reportMessage()}));
    EXPECT_EQ(model.message(), u"Hello"_s);

    client.next = u"r-9"_s;
    std::optional<bool> second;
    model.send();
    model.send([&](bool ok) { second = ok; });
    EXPECT_EQ(second, false) << "a second press while sending does nothing";
    while (!std::holds_alternative<FeedbackModel::Sent>(model.phase()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(client.calls, 2);
    EXPECT_EQ(model.phase(), FeedbackModel::Phase(FeedbackModel::Sent{u"r-9"_s}));

    FeedbackModel offline(nullptr);
    offline.setMessage(u"x"_s);
    std::optional<bool> answer;
    offline.send([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
}

TEST_F(FeedbackModelTest, CrashCheckOnFirstRunOnlyRecordsTheDate)
{
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    int offered = 0;
    model.checkForCrash(settings, u"/nonexistent"_s, u"quendle"_s, 0, [&](const CrashReport &) { ++offered; });
    EXPECT_TRUE(settings.value(Keys::crashReportsSeen).has_value());

    MemoryUserDefaults other;
    SettingsStore never{other};
    never.setValue(Keys::crashReports, CrashReportChoice::never);
    model.checkForCrash(never, u"/nonexistent"_s, u"quendle"_s, 0, [&](const CrashReport &) { ++offered; });
    EXPECT_FALSE(never.value(Keys::crashReportsSeen).has_value());
    EXPECT_EQ(offered, 0);
}

TEST_F(FeedbackModelTest, HttpReportClientMapsTheServersAnswers)
{
    FakeHttpTransport transport;
    HttpClient http{transport};
    HttpReportClient reports{http, QUrl(u"https://reports.example/"_s)};
    const ReportPayload payload(u"h"_s, ReportKind::bug, u"m"_s, {}, u"1"_s);

    transport.next = {HttpResponse{201, "{\"id\":\"abc\"}"}, {}};
    EXPECT_EQ(reports.report(payload), ReportClient::Answer(u"abc"_s));
    ASSERT_EQ(transport.requests.size(), 1);
    EXPECT_EQ(transport.requests[0].url, QUrl(u"https://reports.example/v1/reports"_s));
    EXPECT_EQ(transport.requests[0].body, payload.body());

    transport.next = {HttpResponse{429, {}}, {}};
    EXPECT_EQ(reports.report(payload), ReportClient::Answer(ReportServerError::rateLimited()));
    transport.next = {HttpResponse{400, "{\"error\":\"bad_request\"}"}, {}};
    EXPECT_EQ(reports.report(payload), ReportClient::Answer(ReportServerError::unexpected(u"bad_request"_s)));
    transport.next = HttpResult::failure(HttpError::Kind::transport, 7);
    EXPECT_EQ(reports.report(payload), ReportClient::Answer(ReportServerError::offline()));
}

TEST(RecentErrorLogTest, KeepsTheNewestTwoHundredOfTheLastDay)
{
    RecentErrorLog::clear();
    const QDateTime now = QDateTime::currentDateTime();
    RecentErrorLog::record(now.addSecs(-90'000), false, u"com.quendle.app.notch"_s, u"too old"_s);
    for (int i = 0; i < 1000; ++i)
        RecentErrorLog::record(now.addSecs(-1000 + i), i == 999, u"com.quendle.app.notch"_s, u"line %1"_s.arg(i));
    const QStringList lines = RecentErrorLog::lines(now);
    ASSERT_EQ(lines.size(), 200);
    EXPECT_TRUE(lines.first().endsWith(u" error [com.quendle.app.notch] line 800"_s));
    EXPECT_TRUE(lines.last().endsWith(u" fault [com.quendle.app.notch] line 999"_s));
    RecentErrorLog::clear();
}
