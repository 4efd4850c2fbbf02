#include "WembrelCore/notch/MovieMode.h"

#include "WembrelCore/ears/Activity.h"

#include <gtest/gtest.h>

using namespace quendle;
using MovieMode::Playing;

TEST(MovieMode, WatchingNeedsAFullScreenPlayerOrAPlayingBrowser)
{
    const QString iina = QStringLiteral("com.colliderli.iina");
    const QString safari = QStringLiteral("com.apple.Safari");
    const QString music = QStringLiteral("com.apple.Music");
    struct Row {
        const char *name;
        bool enabled;
        bool fullScreen;
        std::optional<QString> front;
        std::optional<Playing> playing;
        bool watching;
    };
    const Row rows[] = {
        {"player in front", true, true, iina, std::nullopt, true},
        {"player, something else plays", true, true, iina, Playing{music, true}, true},
        {"browser, nothing plays", true, true, safari, std::nullopt, false},
        {"browser, paused", true, true, safari, Playing{safari, false}, false},
        {"browser playing itself", true, true, safari, Playing{safari, true}, true},
        {"browser, another app plays", true, true, safari, Playing{music, true}, false},
        {"browser, unnamed source plays", true, true, safari, Playing{std::nullopt, true}, true},
        {"movie mode off", false, true, iina, std::nullopt, false},
        {"not full screen", true, false, iina, std::nullopt, false},
        {"no front app", true, true, std::nullopt, Playing{safari, true}, false},
        {"unknown front app", true, true, music, Playing{music, true}, false},
        // Linux names applications by desktop-entry id.
        {"desktop player in front", true, true, QStringLiteral("mpv"), std::nullopt, true},
        {"desktop browser playing itself", true, true, QStringLiteral("firefox-esr"),
         Playing{QStringLiteral("firefox-esr"), true}, true},
        {"desktop browser, another app plays", true, true, QStringLiteral("chromium"),
         Playing{QStringLiteral("vlc"), true}, false},
        {"desktop browser, nothing plays", true, true, QStringLiteral("firefox"), std::nullopt, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MovieMode::isWatching(row.enabled, row.fullScreen, row.front, row.playing), row.watching);
    }
    EXPECT_EQ(MovieMode::players().size(), 11);
    EXPECT_EQ(MovieMode::browsers().size(), 10);
}

TEST(MovieMode, CoversWithHalfAPointOfSlack)
{
    const QRectF display(0, 0, 1512, 982);
    struct Row {
        const char *name;
        QRectF window;
        double safeTop;
        bool covers;
    };
    const Row rows[] = {
        {"exact", display, 0, true},
        {"0.4 narrower each side", QRectF(0.4, 0, 1511.2, 982), 0, true},
        {"0.6 narrower each side", QRectF(0.6, 0, 1510.8, 982), 0, false},
        {"below the notch area", QRectF(0, 24, 1512, 958), 24, true},
        {"below the notch area without a safe top", QRectF(0, 24, 1512, 958), 0, false},
        {"short of the bottom", QRectF(0, 0, 1512, 980), 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MovieMode::covers(row.window, display, row.safeTop), row.covers);
    }
}

TEST(MovieMode, DecisionsEarsAndTimeLeft)
{
    using D = EventDecision;
    struct Row {
        D decision;
        bool timeSensitive;
        D routed;
    };
    const Row rows[] = {
        {D::show(EventStyle::card, 6), true, D::show(EventStyle::ear, 6)},
        {D::show(EventStyle::ear, 3), false, D::recordOnly()},
        {D::coalesce(3), true, D::coalesce(3)},
        {D::coalesce(3), false, D::recordOnly()},
        {D::drop(D::DropReason::privateContent), false, D::drop(D::DropReason::privateContent)},
        {D::recordOnly(), true, D::recordOnly()},
    };
    for (const Row &row : rows)
        EXPECT_EQ(MovieMode::route(row.decision, row.timeSensitive), row.routed);

    Activity plain;
    Activity started;
    started.userAction = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    EXPECT_TRUE(MovieMode::showsEar(plain, true));
    EXPECT_FALSE(MovieMode::showsEar(plain, false));
    EXPECT_TRUE(MovieMode::showsEar(started, false));

    EXPECT_EQ(MovieMode::timeLeft(0, 0), std::nullopt);
    EXPECT_EQ(MovieMode::timeLeft(100, 100), std::nullopt);
    EXPECT_EQ(MovieMode::timeLeft(100, 140), std::nullopt);
    EXPECT_EQ(MovieMode::timeLeft(100, 70), QStringLiteral("1 min left"));
    EXPECT_EQ(MovieMode::timeLeft(7200, 0), QStringLiteral("2 h left"));
    EXPECT_EQ(MovieMode::timeLeft(5400.5, 0.5), QStringLiteral("1 h 30 min left"));
}
