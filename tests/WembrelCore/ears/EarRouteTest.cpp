#include "WembrelCore/ears/EarRoute.h"

#include "WembrelCore/ears/Activity.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace quendle;
using ER = EarRoute;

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
    EXPECT_EQ(enumCases<ER>().size(), 13u);
    EXPECT_EQ(title(ER::systemWarnings), QStringLiteral("System warnings"));
    EXPECT_EQ(help(ER::cutFiles), QStringLiteral("Opens Vozaz › Shelf."));
    EXPECT_EQ(moduleID(ER::updateReady), QStringLiteral("app.update"));
    EXPECT_EQ(moduleID(ER::nowPlaying), QStringLiteral("media"));
    EXPECT_TRUE(defaultOn(ER::audioOutput));
    EXPECT_FALSE(defaultOn(ER::aiWorking));
    EXPECT_EQ(enumFromName<ER>(u"nowPlaying"), ER::nowPlaying);
    EXPECT_EQ(enumFromName<ER>(u"NowPlaying"), std::nullopt);

    // Every route appears in exactly one group.
    QList<ER> listed;
    for (const auto &group : EarRoutes::groups())
        listed += group.routes;
    EXPECT_EQ(listed.size(), 13);
    EXPECT_EQ(QSet<ER>(listed.begin(), listed.end()).size(), 13);
    EXPECT_EQ(EarRoutes::groups().first().title, QStringLiteral("Vozaz"));
    EXPECT_EQ(EarRoutes::groups().last().routes, (QList<ER>{ER::meetingSoon, ER::nowPlaying}));
}

TEST(EarRoute, RouteOfModuleAndKind)
{
    struct Row {
        const char *module;
        const char *kind;
        std::optional<ER> route;
    };
    const Row rows[] = {
        {"shelf", "cut", ER::cutFiles},
        {"shelf", "undo", ER::cutFiles},
        {"clipboard", "cut", std::nullopt},
        {"clipboard", "clipboard.hint", ER::copied},
        {"ai", "ai.stuck", ER::aiAttention},
        {"ai", "ai.limitWeekly", ER::aiAttention},
        {"ai", "ai.limit", ER::aiAttention},
        {"ai", "ai.lim", std::nullopt},
        {"docker", "docker.exit", ER::devServerStopped},
        {"timers", "timers.done", ER::timerDone},
        {"calendar", "calendar.countdown", ER::meetingSoon},
        {"vitals", "vitals.lowBattery", ER::systemWarnings},
        {"audio", "audio.headphonesConnected", ER::audioOutput},
        {"ai", "ai.working", ER::aiWorking},
        {"timers", "timers.running", ER::timerRunning},
        {"keepAwake", "keepAwake.session", ER::keepAwake},
        {"media", "media.nowplaying", ER::nowPlaying},
        {"app", "app.updateReady", ER::updateReady},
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
    const std::function<bool(EarRoute)> onlyCopied = [](EarRoute r) { return r == ER::copied; };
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
    EXPECT_TRUE(EarRoutes::isOn(ER::nowPlaying, false, true));
    EXPECT_FALSE(EarRoutes::isOn(ER::nowPlaying, false, false));
    EXPECT_FALSE(EarRoutes::isOn(ER::copied, false, true));
    EXPECT_TRUE(EarRoutes::isOn(ER::copied, true, false));

    EXPECT_EQ(EarRoutes::summary(allOff), QStringLiteral("Off"));
    EXPECT_EQ(EarRoutes::summary(allOn), QStringLiteral("All on"));
    EXPECT_EQ(EarRoutes::summary([](EarRoute r) { return r != ER::copied; }), QStringLiteral("12 of 13 on"));
    EXPECT_EQ(EarRoutes::summary(defaultOn), QStringLiteral("9 of 13 on"));
}
