#include "WembrelCore/ears/EarRoute.h"

#include "WembrelCore/ears/Activity.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace quendle;
using R = EarRoute;

namespace {

const QDateTime soon(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);

Activity activity(const char *id, const char *module, const char *kind, bool expires)
{
    Activity a;
    a.id = QString::fromUtf8(id);
    a.moduleID = QString::fromUtf8(module);
    a.kind = QString::fromUtf8(kind);
    if (expires)
        a.expiresAt = soon;
    return a;
}

bool allOn(EarRoute) { return true; }
bool allOff(EarRoute) { return false; }

} // namespace

TEST(EarRoute, TableAndGroups)
{
    EXPECT_EQ(enumCases<R>().size(), 13u);
    EXPECT_EQ(title(R::systemWarnings), QStringLiteral("System warnings"));
    EXPECT_EQ(help(R::cutFiles), QStringLiteral("Opens Vozaz › Shelf."));
    EXPECT_EQ(moduleID(R::updateReady), QStringLiteral("app.update"));
    EXPECT_EQ(moduleID(R::nowPlaying), QStringLiteral("media"));
    EXPECT_TRUE(defaultOn(R::audioOutput));
    EXPECT_FALSE(defaultOn(R::aiWorking));
    EXPECT_EQ(enumFromName<R>(u"nowPlaying"), R::nowPlaying);
    EXPECT_EQ(enumFromName<R>(u"NowPlaying"), std::nullopt);

    // Every route appears in exactly one group.
    QList<R> listed;
    for (const auto &group : EarRoutes::groups())
        listed += group.routes;
    EXPECT_EQ(listed.size(), 13);
    EXPECT_EQ(QSet<R>(listed.begin(), listed.end()).size(), 13);
    EXPECT_EQ(EarRoutes::groups().first().title, QStringLiteral("Vozaz"));
    EXPECT_EQ(EarRoutes::groups().last().routes, (QList<R>{R::meetingSoon, R::nowPlaying}));
}

TEST(EarRoute, RouteOfModuleAndKind)
{
    struct Row {
        const char *module;
        const char *kind;
        std::optional<R> route;
    };
    const Row rows[] = {
        {"shelf", "cut", R::cutFiles},
        {"shelf", "undo", R::cutFiles},
        {"clipboard", "cut", std::nullopt},
        {"clipboard", "clipboard.hint", R::copied},
        {"ai", "ai.stuck", R::aiAttention},
        {"ai", "ai.limitWeekly", R::aiAttention},
        {"ai", "ai.limit", R::aiAttention},
        {"ai", "ai.lim", std::nullopt},
        {"docker", "docker.exit", R::devServerStopped},
        {"timers", "timers.done", R::timerDone},
        {"calendar", "calendar.countdown", R::meetingSoon},
        {"vitals", "vitals.lowBattery", R::systemWarnings},
        {"audio", "audio.headphonesConnected", R::audioOutput},
        {"ai", "ai.working", R::aiWorking},
        {"timers", "timers.running", R::timerRunning},
        {"keepAwake", "keepAwake.session", R::keepAwake},
        {"media", "media.nowplaying", R::nowPlaying},
        {"app", "app.updateReady", R::updateReady},
        {"media", "media.nowPlaying", std::nullopt},
        {"x", "", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(EarRoutes::route(QString::fromUtf8(row.module), QString::fromUtf8(row.kind)), row.route);
    }
}

TEST(EarRoute, HoverAndClickTargets)
{
    const std::function<bool(EarRoute)> on = allOn;
    const std::function<bool(EarRoute)> off = allOff;
    const std::function<bool(EarRoute)> onlyCopied = [](EarRoute r) { return r == R::copied; };
    struct Row {
        const char *name;
        std::optional<Activity> activity;
        bool master;
        std::function<bool(EarRoute)> enabled;
        std::optional<QString> hover;
        std::optional<QString> click;
    };
    const Row rows[] = {
        {"no activity", std::nullopt, true, on, std::nullopt, std::nullopt},
        {"routed", activity("c1", "clipboard", "clipboard.copied", true), true, on, "clipboard", "clipboard"},
        {"master off, short-lived", activity("c1", "clipboard", "clipboard.copied", true), false, on, std::nullopt,
         "clipboard"},
        {"master off, lasting", activity("k", "keepAwake", "keepAwake.session", false), false, on, std::nullopt,
         std::nullopt},
        {"route off, short-lived", activity("t", "timers", "timers.done", true), true, onlyCopied, std::nullopt,
         "timers"},
        {"no route, lasting", activity("x", "weather", "weather.rain", false), true, on, std::nullopt, std::nullopt},
        {"no route, short-lived", activity("x", "weather", "weather.rain", true), true, on, std::nullopt, "weather"},
        {"update ready", activity("u", "app", "app.updateReady", true), true, on, std::nullopt, "app.update"},
        {"update ready, routes off", activity("u", "app", "app.updateReady", true), true, off, std::nullopt,
         std::nullopt},
        {"agent question", activity("ai.stuck.ask.42", "ai", "ai.stuck", true), true, on, "ai.ask", "ai.ask"},
        {"agent stuck otherwise", activity("ai.stuck.42", "ai", "ai.stuck", true), true, on, "ai", "ai"},
        {"ask id on another kind", activity("ai.stuck.ask.1", "ai", "ai.finished", true), true, on, "ai", "ai"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EarRoutes::hoverTarget(row.activity, row.master, row.enabled), row.hover);
        EXPECT_EQ(EarRoutes::clickTarget(row.activity, row.master, row.enabled), row.click);
    }
}

TEST(EarRoute, SwitchesAndSummary)
{
    EXPECT_TRUE(EarRoutes::isOn(R::nowPlaying, false, true));
    EXPECT_FALSE(EarRoutes::isOn(R::nowPlaying, false, false));
    EXPECT_FALSE(EarRoutes::isOn(R::copied, false, true));
    EXPECT_TRUE(EarRoutes::isOn(R::copied, true, false));

    EXPECT_EQ(EarRoutes::summary(allOff), QStringLiteral("Off"));
    EXPECT_EQ(EarRoutes::summary(allOn), QStringLiteral("All on"));
    EXPECT_EQ(EarRoutes::summary([](EarRoute r) { return r != R::copied; }), QStringLiteral("12 of 13 on"));
    EXPECT_EQ(EarRoutes::summary(defaultOn), QStringLiteral("9 of 13 on"));
}
