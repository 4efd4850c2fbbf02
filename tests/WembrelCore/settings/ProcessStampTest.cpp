#include "WembrelCore/settings/ProcessStamp.h"
#include "WembrelCore/keepawake/SavedKeepAwake.h"

#include "FakeProcessStampSource.h"

#include "WembrelCore/foundation/ReferenceDate.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <limits>

using namespace quendle;

namespace {
const QDateTime t0 = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

QDateTime at(double seconds)
{
    return t0.addMSecs(qint64(seconds * 1000));
}

ProcessStamp stamp(double seconds, qint32 pid = 100, qint64 boot = 1'700'000'000, quint32 login = 7)
{
    return {at(seconds), pid, boot, login};
}

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

TEST(ProcessStamp, CurrentTakesTheDateAndTheSourcesFacts)
{
    FakeProcessStampSource source;
    source.pid = 4242;
    source.boot = 1'650'000'000;
    source.login = 0;
    EXPECT_EQ(ProcessStamp::current(at(5), source), (ProcessStamp{at(5), 4242, 1'650'000'000, 0}));
}

TEST(ProcessStamp, SameLoginAllowsSixtySecondsOfBootDrift)
{
    const ProcessStamp base = stamp(0);
    EXPECT_TRUE(base.sameLogin(stamp(999, 1, 1'700'000'060)));
    EXPECT_TRUE(base.sameLogin(stamp(0, 100, 1'699'999'940)));
    EXPECT_FALSE(base.sameLogin(stamp(0, 100, 1'700'000'061)));
    EXPECT_FALSE(base.sameLogin(stamp(0, 100, 1'700'000'000, 8)));
    // An unreadable boot time is far from any real one; two unreadable logins match.
    EXPECT_FALSE(base.sameLogin(stamp(0, 100, 0)));
    EXPECT_TRUE(stamp(0, 1, 5, 0).sameLogin(stamp(0, 2, 5, 0)));
    // Damaged stamps at the ends of the range compare without overflow.
    const qint64 lo = std::numeric_limits<qint64>::min();
    const qint64 hi = std::numeric_limits<qint64>::max();
    EXPECT_FALSE(stamp(0, 1, lo).sameLogin(stamp(0, 1, hi)));
    EXPECT_FALSE(stamp(0, 1, hi).sameLogin(stamp(0, 1, lo)));
}

TEST(ProcessStamp, JsonNeedsAllFourKeys)
{
    const ProcessStamp original{ReferenceDate::fromSecondsSinceEpoch(800'000'000.5), -3, 1'700'000'000, 4'000'000'000u};
    const QJsonObject json = original.toJson();
    EXPECT_EQ(json.value("at").toDouble(), 800'000'000.5);
    EXPECT_EQ(json.value("login").toInteger(), 4'000'000'000LL);
    EXPECT_EQ(ProcessStamp::fromJson(json), original);

    EXPECT_FALSE(ProcessStamp::fromJson(parse(R"({"at":1,"pid":2,"boot":3})")));
    EXPECT_FALSE(ProcessStamp::fromJson(parse(R"({"at":1,"pid":2,"boot":3,"login":"7"})")));
    EXPECT_FALSE(ProcessStamp::fromJson(parse(R"({"at":1,"pid":2.5,"boot":3,"login":7})")));
    EXPECT_FALSE(ProcessStamp::fromJson(parse(R"({"at":1,"pid":2,"boot":3,"login":-1})")));
    EXPECT_FALSE(ProcessStamp::fromJson(parse(R"({"at":"now","pid":2,"boot":3,"login":7})")));
}

TEST(ProcessStamp, SystemSessionIdParsing)
{
    EXPECT_EQ(SystemProcessStampSource::parseSessionId("3\n"), 3u);
    EXPECT_EQ(SystemProcessStampSource::parseSessionId("4294967295"), 0u);
    EXPECT_EQ(SystemProcessStampSource::parseSessionId("junk"), 0u);
    EXPECT_EQ(SystemProcessStampSource::parseSessionId(""), 0u);
    SystemProcessStampSource system;
    EXPECT_GT(system.processId(), 0);
}

TEST(SavedKeepAwake, OnlyTimedAndOpenEndedHoldsAreSaved)
{
    const ProcessStamp saved = stamp(0);
    EXPECT_TRUE(SavedKeepAwake::make({KeepAwakeMode::duration(60), at(0)}, saved));
    EXPECT_TRUE(SavedKeepAwake::make({KeepAwakeMode::indefinite(), at(0)}, saved));
    EXPECT_FALSE(SavedKeepAwake::make({KeepAwakeMode::whileProcess(12, "make"), at(0)}, saved));
    EXPECT_FALSE(SavedKeepAwake::make({KeepAwakeMode::whileDevServers(), at(0)}, saved));
}

TEST(SavedKeepAwake, ResumeDecisions)
{
    struct Case {
        const char *what;
        KeepAwakeMode mode;
        double startedAt;
        ProcessStamp now;
        std::optional<ProcessStamp> quit;
        bool resumes;
    };
    const ProcessStamp otherBoot = stamp(500, 300, 1'700'009'000, 9);
    const Case cases[]{
        {"timed with time left", KeepAwakeMode::duration(600), 0, stamp(599), std::nullopt, true},
        {"timed with exactly nothing left", KeepAwakeMode::duration(600), 0, stamp(600), std::nullopt, false},
        {"timed past its end", KeepAwakeMode::duration(600), 0, stamp(900), std::nullopt, false},
        {"timed after a reboot in another login", KeepAwakeMode::duration(600), 0, otherBoot, stamp(10), true},
        {"timed starting in the future", KeepAwakeMode::duration(60), 1000, stamp(500), std::nullopt, true},
        {"open-ended after a crash", KeepAwakeMode::indefinite(), 0, stamp(9000, 200), std::nullopt, true},
        {"open-ended after a reboot", KeepAwakeMode::indefinite(), 0, stamp(30, 200, 1'700'000'061), std::nullopt,
         false},
        {"open-ended in another login", KeepAwakeMode::indefinite(), 0, stamp(30, 200, 1'700'000'000, 8),
         std::nullopt, false},
        {"open-ended, quit 119.9 s ago", KeepAwakeMode::indefinite(), 0, stamp(219.9, 200), stamp(100), true},
        {"open-ended, quit 120 s ago", KeepAwakeMode::indefinite(), 0, stamp(220, 200), stamp(100), false},
        {"open-ended, quit stamped with the save's date", KeepAwakeMode::indefinite(), 0, stamp(500, 200), stamp(50),
         false},
        {"open-ended, quit of another process", KeepAwakeMode::indefinite(), 0, stamp(9000, 200), stamp(100, 99),
         true},
        {"open-ended, quit older than the save", KeepAwakeMode::indefinite(), 0, stamp(9000, 200), stamp(49.9), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const KeepAwakeSession session{c.mode, at(c.startedAt)};
        const auto saved = SavedKeepAwake::make(session, stamp(50));
        ASSERT_TRUE(saved);
        const auto resumed = saved->resumed(c.now, c.quit);
        EXPECT_EQ(resumed.has_value(), c.resumes);
        if (resumed) {
            EXPECT_EQ(*resumed, session);
        }
    }
    // A record that somehow holds a process hold never resumes.
    const SavedKeepAwake process{{KeepAwakeMode::whileProcess(1, "x"), at(0)}, stamp(0)};
    EXPECT_FALSE(process.resumed(stamp(1), std::nullopt));
}

TEST(SavedKeepAwake, JsonEmbedsTheSessionAndTheStamp)
{
    const auto saved = SavedKeepAwake::make({KeepAwakeMode::duration(90), at(0)}, stamp(3));
    ASSERT_TRUE(saved);
    const QJsonObject json = saved->toJson();
    EXPECT_EQ(json.value("session").toObject(), saved->session.toJson());
    EXPECT_EQ(json.value("saved").toObject(), saved->saved.toJson());
    EXPECT_EQ(SavedKeepAwake::fromJson(json), saved);

    QJsonObject broken = json;
    QJsonObject stampJson = broken.value("saved").toObject();
    stampJson.remove("login");
    broken.insert("saved", stampJson);
    EXPECT_FALSE(SavedKeepAwake::fromJson(broken));
    broken = json;
    broken.remove("session");
    EXPECT_FALSE(SavedKeepAwake::fromJson(broken));
}
