#include "WembrelCore/keepawake/AwakeRadar.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

const QDateTime radarNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

PowerAssertion radarAssertion(qint32 pid, const char *type, std::optional<QString> path, std::optional<double> left = {},
                              std::optional<QDateTime> started = {}, std::optional<QString> reason = QStringLiteral("Playing"))
{
    PowerAssertion a;
    a.pid = pid;
    a.process = QStringLiteral("p%1").arg(pid);
    a.type = QString::fromLatin1(type);
    a.name = QStringLiteral("name");
    a.reason = reason;
    a.started = started;
    a.timeLeft = left;
    a.on = true;
    a.path = path;
    a.regularApp = true;
    return a;
}

TEST(AwakeRadar, ParsesTheAssertionListing)
{
    QMap<qint32, QList<QVariantMap>> listing;
    listing[123] = {
        {{QStringLiteral("AssertType"), QStringLiteral("PreventUserIdleSystemSleep")},
         {QStringLiteral("AssertTimeoutTimeLeft"), 45}, {QStringLiteral("AssertStartWhen"), radarNow}},
        {{QStringLiteral("AssertName"), QStringLiteral("no type")}},
        {{QStringLiteral("AssertType"), QStringLiteral("PreventUserIdleDisplaySleep")}, {QStringLiteral("AssertLevel"), 0},
         {QStringLiteral("Process Name"), QStringLiteral("mpv")}, {QStringLiteral("HumanReadableReason"), QStringLiteral("Video")}},
    };
    const auto parsed = AwakeRadar::parse(listing);
    ASSERT_EQ(parsed.size(), 2);
    EXPECT_EQ(parsed[0].process, QStringLiteral("pid 123"));
    EXPECT_TRUE(parsed[0].on);
    EXPECT_EQ(parsed[0].timeLeft, 45);
    EXPECT_EQ(parsed[0].started, radarNow);
    EXPECT_FALSE(parsed[1].on);
    EXPECT_EQ(parsed[1].reason, QStringLiteral("Video"));
    EXPECT_FALSE(parsed[1].path);
}

TEST(AwakeRadar, RowsPickTheStrongestAndSortUsersFirst)
{
    const QString app = QStringLiteral("/Applications/Player.app/Contents/MacOS/Player");
    const QList<PowerAssertion> all{
        radarAssertion(1, "PreventUserIdleSystemSleep", app),                                  // our own
        radarAssertion(2, "PreventUserIdleDisplaySleep", app, 45),
        radarAssertion(2, "PreventSystemSleep", app, 125),
        radarAssertion(3, "PreventSystemSleep", std::nullopt, {}, radarNow.addSecs(-30)),     // system
        radarAssertion(4, "BackgroundTask", QStringLiteral("/usr/local/bin/tool"), {}, {}, QStringLiteral("   ")),
        radarAssertion(5, "PreventUserIdleDisplaySleep", app, 3900, {}, QString(60, QLatin1Char('r'))),
    };
    const auto rows = AwakeRadar::rows(all, 1, radarNow);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].pid, 2);
    EXPECT_EQ(rows[0].tag, QStringLiteral("Stops sleep"));
    EXPECT_EQ(rows[0].sub, QStringLiteral("Playing · ends in 2m 5s"));
    EXPECT_TRUE(rows[0].canQuit);
    EXPECT_EQ(rows[1].pid, 5);
    EXPECT_EQ(rows[1].sub, QString(48, QLatin1Char('r')) + QStringLiteral(" · ends in 1h 5m"));
    EXPECT_EQ(rows[2].pid, 4);
    EXPECT_EQ(rows[2].sub, QStringLiteral("brief"));
    EXPECT_EQ(rows[2].tag, QStringLiteral("Brief"));
    EXPECT_FALSE(rows[2].canQuit) << "under /usr";
    EXPECT_EQ(rows[3].pid, 3);
    EXPECT_EQ(rows[3].tag, QStringLiteral("System"));
    EXPECT_EQ(rows[3].sub, QStringLiteral("The system · <1m"));
    EXPECT_FALSE(rows[3].canQuit);

    const auto left = [](double s) {
        return AwakeRadar::rows({radarAssertion(9, "x", QStringLiteral("/opt/a"), s, {}, QString())}, 1, radarNow)[0].sub;
    };
    EXPECT_EQ(left(45), QStringLiteral("name · ends in 45s"));
    EXPECT_EQ(left(600), QStringLiteral("name · ends in 10m"));
    EXPECT_EQ(left(7200), QStringLiteral("name · ends in 2h"));
    EXPECT_EQ(left(0), QStringLiteral("name · brief"));
    EXPECT_EQ(AwakeRadar::sleepDisabledRow().pid, AwakeRadar::sleepDisabledPID);
    EXPECT_TRUE(AwakeRadar::isSystem(QStringLiteral("/usr/lib/systemd/systemd-logind")));
}

} // namespace
} // namespace quendle
