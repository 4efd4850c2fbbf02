#include "WembrelCore/ears/ActivityArbiter.h"

#include <gtest/gtest.h>

namespace quendle {

namespace {

// 2026-03-02 10:00:00 UTC lies on an 8-second boundary since the reference date.
const QDateTime arbiterT0 = QDateTime::fromSecsSinceEpoch(978307200 + 794'829'600, Qt::UTC);

QDateTime arbiterAt(double seconds)
{
    return arbiterT0.addMSecs(qint64(seconds * 1000));
}

Activity arbiterActivity(const QString &id, int priority, std::optional<double> expiresAt = std::nullopt,
              double createdAt = 0)
{
    Activity a;
    a.id = id;
    a.moduleID = id;
    a.kind = id;
    a.priority = priority;
    a.createdAt = arbiterAt(createdAt);
    if (expiresAt)
        a.expiresAt = arbiterAt(*expiresAt);
    return a;
}

QString arbiterIdOf(const std::optional<Activity> &a)
{
    return a ? a->id : QStringLiteral("-");
}

} // namespace

TEST(ActivityArbiterTest, ConfirmationHoldsANotificationBackAndReleasesIt)
{
    ActivityArbiter arbiter;
    arbiter.post(arbiterActivity(QStringLiteral("note"), 70, 4), arbiterT0);
    Activity confirmation = arbiterActivity(QStringLiteral("copied"), 50, 2);
    confirmation.userAction = arbiterT0;
    arbiter.post(confirmation, arbiterT0);

    const Activity note = arbiter.activities().value(QStringLiteral("note"));
    EXPECT_EQ(note.waitingSince, arbiterT0);
    EXPECT_EQ(note.showsAfter, arbiterAt(2));
    EXPECT_EQ(note.expiresAt, arbiterAt(6));
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(1), 8)), QStringLiteral("copied"));
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(2.5), 8)), QStringLiteral("note"));
    EXPECT_EQ(arbiter.nextChange(arbiterT0), arbiterAt(2));
}

TEST(ActivityArbiterTest, NothingWaitsMoreThanFiveSecondsAndRepostsKeepTheirPlace)
{
    ActivityArbiter arbiter;
    arbiter.post(arbiterActivity(QStringLiteral("note"), 70, 4), arbiterT0);
    Activity first = arbiterActivity(QStringLiteral("first"), 50, 3);
    first.userAction = arbiterT0;
    arbiter.post(first, arbiterT0);
    Activity second = arbiterActivity(QStringLiteral("second"), 50, 7, 4);
    second.userAction = arbiterAt(4);
    arbiter.post(second, arbiterAt(4));
    EXPECT_EQ(arbiter.activities().value(QStringLiteral("note")).showsAfter, arbiterAt(5));
    // Released activities win over protected ones.
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(5.5), 8)), QStringLiteral("note"));

    ActivityArbiter queue;
    Activity confirmation = arbiterActivity(QStringLiteral("copied"), 50, 2);
    confirmation.userAction = arbiterT0;
    queue.post(confirmation, arbiterT0);
    queue.post(arbiterActivity(QStringLiteral("toast"), 60, 4, 0), arbiterT0);
    EXPECT_EQ(queue.activities().value(QStringLiteral("toast")).showsAfter, arbiterAt(2));
    // A re-post while held keeps its wait and its full display time.
    queue.post(arbiterActivity(QStringLiteral("toast"), 60, 5, 1), arbiterAt(1));
    const Activity toast = queue.activities().value(QStringLiteral("toast"));
    EXPECT_EQ(toast.showsAfter, arbiterAt(2));
    EXPECT_EQ(toast.expiresAt, arbiterAt(6));
    EXPECT_EQ(toast.waitingSince, arbiterT0);
}

TEST(ActivityArbiterTest, CurrentRanksTransientsThenRotatesLastingOnes)
{
    ActivityArbiter arbiter;
    arbiter.post(arbiterActivity(QStringLiteral("a"), 40), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("b"), 25), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("c"), 20), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("quiet"), 5), arbiterT0);
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterT0, 8)), QStringLiteral("a"));
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(8), 8)), QStringLiteral("b"));
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(16), 8)), QStringLiteral("c"));
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(16), 0)), QStringLiteral("a"));

    arbiter.post(arbiterActivity(QStringLiteral("old"), 60, 10, 0), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("new"), 60, 10, 1), arbiterT0);
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(2), 8)), QStringLiteral("new"));

    Activity yielding = arbiterActivity(QStringLiteral("y"), 99, 10);
    yielding.yieldsTo = QStringLiteral("a");
    arbiter.post(yielding, arbiterT0);
    EXPECT_EQ(arbiterIdOf(arbiter.current(arbiterAt(2), 8)), QStringLiteral("new"));

    EXPECT_FALSE(arbiter.prune(arbiterAt(9)));
    EXPECT_TRUE(arbiter.prune(arbiterAt(10))); // expiring at now counts as expired
    EXPECT_EQ(ActivityArbiter::untilNextRotation(arbiterT0), 8);
    EXPECT_DOUBLE_EQ(ActivityArbiter::untilNextRotation(arbiterAt(7.5)), 0.5);
}

TEST(ActivityArbiterTest, SinceSurvivesRepostsUntilRemoved)
{
    ActivityArbiter arbiter;
    arbiter.post(arbiterActivity(QStringLiteral("a"), 40), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("a"), 40), arbiterAt(3));
    EXPECT_EQ(arbiter.activities().value(QStringLiteral("a")).since, arbiterT0);
    arbiter.remove(QStringLiteral("a"));
    arbiter.post(arbiterActivity(QStringLiteral("a"), 40), arbiterAt(5));
    EXPECT_EQ(arbiter.activities().value(QStringLiteral("a")).since, arbiterAt(5));
}

TEST(ActivityArbiterTest, SixtyFifthPostEvictsTheWeakestTransient)
{
    ActivityArbiter arbiter;
    for (int i = 0; i < 63; ++i)
        arbiter.post(arbiterActivity(QStringLiteral("p%1").arg(i), 30), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("t1"), 10, 60, 1), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("arbiterT0"), 10, 60, 0), arbiterT0);
    EXPECT_EQ(arbiter.activities().size(), 64);
    EXPECT_FALSE(arbiter.activities().contains(QStringLiteral("arbiterT0")));
}

TEST(ActivityArbiterTest, CapacityRemovesOneAndMayRemoveTheNewcomer)
{
    struct Case {
        const char *name;
        int newPriority;
        std::optional<double> newExpiry;
        bool othersTransient;
        QString removed;
    };
    // 64 stored (p0..p63, priority 30, created in order), then one more post.
    const QList<Case> cases{
        {"weak transient newcomer goes", 10, 60, true, QStringLiteral("new")},
        {"oldest of equal transients goes", 30, 60, true, QStringLiteral("p0")},
        {"transients go before persistent ones", 90, 60, false, QStringLiteral("new")},
        {"all persistent: the lowest goes", 10, std::nullopt, false, QStringLiteral("new")},
        {"all persistent: the oldest of the lowest goes", 40, std::nullopt, false, QStringLiteral("p0")},
    };
    for (const Case &c : cases) {
        ActivityArbiter arbiter;
        for (int i = 0; i < 64; ++i)
            arbiter.post(arbiterActivity(QStringLiteral("p%1").arg(i), 30, c.othersTransient ? std::optional<double>(60) : std::nullopt, i),
                         arbiterT0);
        arbiter.post(arbiterActivity(QStringLiteral("new"), c.newPriority, c.newExpiry, 100), arbiterT0);
        EXPECT_EQ(arbiter.activities().size(), 64) << c.name;
        EXPECT_FALSE(arbiter.activities().contains(c.removed)) << c.name;
    }
}

TEST(ActivityArbiterTest, RankOrderBreaksTiesByIdInScalarOrder)
{
    ActivityArbiter arbiter;
    // U+FF21 sorts before U+1F600 by scalar value, though not by UTF-16 code unit.
    const QString wide = QStringLiteral("\uFF21");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    for (const QString &id : {emoji, wide, QStringLiteral("b"), QStringLiteral("a")})
        arbiter.post(arbiterActivity(id, 20), arbiterT0);
    QStringList order;
    for (const Activity &a : arbiter.rotationCandidates())
        order << a.id;
    EXPECT_EQ(order, (QStringList{QStringLiteral("a"), QStringLiteral("b"), wide, emoji}));
}

TEST(ActivityArbiterTest, LineupKeepsMusicInFrontWithFreshActivitiesAndGlances)
{
    ActivityArbiter arbiter;
    arbiter.post(arbiterActivity(QStringLiteral("media.nowplaying"), 10), arbiterT0);
    arbiter.post(arbiterActivity(QStringLiteral("dev"), 20), arbiterAt(-100));
    arbiter.post(arbiterActivity(QStringLiteral("keep"), 25), arbiterAt(-100));
    const MusicFront front{true, 3};

    struct Case {
        double now;
        bool dual;
        QString main;
        QString second;
    };
    const QList<Case> cases{
        {10, false, QStringLiteral("media.nowplaying"), QStringLiteral("-")},
        {10, true, QStringLiteral("media.nowplaying"), QStringLiteral("keep")},
        {181, false, QStringLiteral("keep"), QStringLiteral("-")}, // first glance
        {185, false, QStringLiteral("media.nowplaying"), QStringLiteral("-")},
        {361, false, QStringLiteral("dev"), QStringLiteral("-")}, // second glance
        {181, true, QStringLiteral("dev"), QStringLiteral("-")},
    };
    for (const Case &c : cases) {
        const EarLineup lineup = arbiter.lineup(arbiterAt(c.now), front, c.dual, 8);
        EXPECT_EQ(arbiterIdOf(lineup.main), c.main) << c.now;
        EXPECT_EQ(arbiterIdOf(lineup.second), c.second) << c.now;
    }
    EXPECT_EQ(arbiter.nextLineupChange(arbiterAt(10), front, false), arbiterAt(180));
    EXPECT_EQ(arbiter.nextLineupChange(arbiterAt(181), front, false), arbiterAt(184));

    // A newcomer takes the front for five seconds.
    arbiter.post(arbiterActivity(QStringLiteral("fresh"), 30), arbiterAt(200));
    EXPECT_EQ(arbiterIdOf(arbiter.lineup(arbiterAt(202), front, true, 8).main), QStringLiteral("fresh"));
    EXPECT_EQ(arbiterIdOf(arbiter.lineup(arbiterAt(205), front, true, 8).main), QStringLiteral("media.nowplaying"));
}

TEST(ActivityArbiterTest, DualEarsRotateTheSecondEar)
{
    ActivityArbiter arbiter;
    for (const auto &[id, p] : {std::pair{"p1", 40}, std::pair{"p2", 30}, std::pair{"p3", 20}})
        arbiter.post(arbiterActivity(QString::fromLatin1(id), p), arbiterT0);
    const EarLineup first = arbiter.lineup(arbiterT0, MusicFront::off(), true, 8);
    const EarLineup next = arbiter.lineup(arbiterAt(8), MusicFront::off(), true, 8);
    EXPECT_EQ(arbiterIdOf(first.main), QStringLiteral("p1"));
    EXPECT_EQ(arbiterIdOf(next.main), QStringLiteral("p1"));
    EXPECT_NE(arbiterIdOf(first.second), arbiterIdOf(next.second));
    EXPECT_EQ(arbiter.nextLineupChange(arbiterAt(1), MusicFront::off(), true), arbiterAt(8));

    // A transient activity has the ears to itself.
    arbiter.post(arbiterActivity(QStringLiteral("t"), 50, 5), arbiterT0);
    EXPECT_EQ(arbiter.lineup(arbiterAt(1), MusicFront::off(), true, 8), (EarLineup{arbiter.activities().value("t"), {}}));

    EXPECT_EQ(arbiterIdOf(first.activity(10, 0)), arbiterIdOf(first.second));
    EXPECT_EQ(arbiterIdOf(first.activity(0, 0)), QStringLiteral("p1"));
}

TEST(ActivityArbiterTest, EarTransitionAnimatesShapeChangesOnly)
{
    Activity timer = arbiterActivity(QStringLiteral("timer"), 40);
    timer.left = EarContent::tintedLabel(QStringLiteral("timer"), QStringLiteral("4:59"), QStringLiteral("#fff"), true);
    Activity tick = timer;
    tick.left = EarContent::tintedLabel(QStringLiteral("timer"), QStringLiteral("4:58"), QStringLiteral("#fff"), true);
    tick.priority = 99;
    Activity art = timer;
    art.left = EarContent::artwork(QStringLiteral("cover"));
    Activity pairBars = timer;
    pairBars.right = EarContent::pair(EarContent::symbol(QStringLiteral("note")), EarContent::bars());
    Activity pairLyric = timer;
    pairLyric.right = EarContent::pair(EarContent::symbol(QStringLiteral("note")), EarContent::lyric(QStringLiteral("x"), 1));
    Activity other = timer;
    other.id = QStringLiteral("other");

    EXPECT_FALSE(EarTransition::animates(std::nullopt, std::nullopt));
    EXPECT_TRUE(EarTransition::animates(std::nullopt, timer));
    EXPECT_FALSE(EarTransition::animates(timer, tick));
    EXPECT_TRUE(EarTransition::animates(timer, art));
    EXPECT_TRUE(EarTransition::animates(pairBars, pairLyric));
    EXPECT_TRUE(EarTransition::animates(timer, other));

    EXPECT_EQ(EarContent::pair(EarContent::symbol(QStringLiteral("music.note")), EarContent::bars()).transitionKey(),
              QStringLiteral("pair:symbol:music.note|bars"));
    EXPECT_EQ(EarContent::tintedSymbolText(QStringLiteral("wifi"), QStringLiteral("a"), QStringLiteral("#fff")).transitionKey(),
              EarContent::symbolText(QStringLiteral("wifi"), QStringLiteral("b")).transitionKey());
    EXPECT_EQ(EarContent::text(QStringLiteral("a")).transitionKey(), EarContent::text(QStringLiteral("b")).transitionKey());
}

} // namespace quendle

namespace quendle {

TEST(EarContentTest, FittingNarrowStripsShortensContents)
{
    struct Case {
        EarContent content;
        double width;
        EarContent fitted;
    };
    const QList<Case> cases{
        {EarContent::text(QStringLiteral("4:59")), 50, EarContent::text(QStringLiteral("4:59"))},
        {EarContent::text(QStringLiteral("14:59!")), 50, EarContent::none()},
        {EarContent::lyric(QStringLiteral("la"), 1), 149, EarContent::bars()},
        {EarContent::lyric(QStringLiteral("la"), 1), 150, EarContent::lyric(QStringLiteral("la"), 1)},
        {EarContent::battery(140), 50, EarContent::progress(1.0)},
        {EarContent::battery(-5), 50, EarContent::progress(0.0)},
        {EarContent::symbolText(QStringLiteral("wifi"), QStringLiteral("Home")), 50, EarContent::symbol(QStringLiteral("wifi"))},
        {EarContent::symbolText(QStringLiteral("wifi"), QStringLiteral("Home")), 64,
         EarContent::symbolText(QStringLiteral("wifi"), QStringLiteral("Home"))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.content.fitted(c.width), c.fitted) << c.content.transitionKey().toStdString() << " " << c.width;
}

TEST(EarContentTest, CompactAndSingleMoveLyricBarsLeft)
{
    Activity music;
    music.left = EarContent::artwork(QStringLiteral("cover"));
    music.right = EarContent::lyric(QStringLiteral("line"), 3);
    EXPECT_EQ(music.compact(), EarContent::pair(music.left, EarContent::bars()));
    const Activity::Single wide = music.single(80, 200);
    EXPECT_EQ(wide.left, EarContent::pair(music.left, EarContent::bars()));
    EXPECT_FALSE(wide.lyricBars);
    const Activity::Single narrow = music.single(80, 100);
    EXPECT_EQ(narrow.right, EarContent::bars());
    EXPECT_TRUE(narrow.lyricBars);
}

} // namespace quendle
