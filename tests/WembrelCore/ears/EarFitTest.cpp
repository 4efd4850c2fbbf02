#include "WembrelCore/ears/EarFit.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

const QRectF screen(0, 0, 1512, 982);
const QRectF notch(656, 950, 200, 32);

QRectF item(double x, double width, double height = 22) { return QRectF(x, 966 - height / 2, width, height); }

} // namespace

TEST(EarFit, GapsKeepOnlyItemsBesideTheNotch)
{
    struct Row {
        const char *name;
        QList<QRectF> frames;
        double left;
        double right;
    };
    const Row rows[] = {
        {"no frames", {}, 656, 656},
        {"nearest item on each side", {item(10, 50), item(500, 96), item(900, 30), item(1200, 30)}, 60, 44},
        {"centre on the notch's left edge is inside", {item(646, 20)}, 656, 656},
        {"centre on the notch's right edge is inside", {item(846, 20)}, 656, 656},
        {"zero width never counts", {item(600, 0)}, 656, 656},
        {"zero height never counts", {QRectF(600, 966, 20, 0)}, 656, 656},
        {"below the notch does not count", {QRectF(600, 900, 20, 20)}, 656, 656},
        {"off the screen does not count", {item(1600, 20)}, 656, 656},
        {"overlapping the notch clamps to 0", {item(600, 80), item(820, 100)}, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const MenuBarGaps g = EarFit::gaps(row.frames, notch, screen, QStringLiteral("Mail"));
        EXPECT_EQ(g.left, row.left);
        EXPECT_EQ(g.right, row.right);
        EXPECT_EQ(g.app, QStringLiteral("Mail"));
    }
    EXPECT_EQ(EarFit::gaps({}, notch, screen, std::nullopt).app, std::nullopt);
    const double nan = std::nan("");
    EXPECT_NE((MenuBarGaps{nan, 1, {}}), (MenuBarGaps{nan, 1, {}}));
}

TEST(EarFit, MenusFromAnotherScreenContinueRightOfTheNotch)
{
    const QRectF other(-1920, 0, 1920, 1080);
    // Another screen's menu bar band is y 1036...1080.
    const QList<QRectF> frames{
        QRectF(-1920 + 700, 1050, 60, 22), // reaches into the notch once placed
        QRectF(-1920 + 10, 1050, 300, 22), // placed left of the notch
        QRectF(-1920 + 800, 1050, 50, 22), // after the shift was decided
        QRectF(900, 955, 40, 22),           // already on the notch screen, right of the notch
        QRectF(5000, 5000, 10, 10),         // on no screen
    };
    const QList<QRectF> out = EarFit::menusOnScreen(frames, {screen, other}, screen, notch);
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out[0], QRectF(10, 955, 300, 22));
    EXPECT_EQ(out[1], QRectF(856, 955, 60, 22)); // starts at notch.maxX
    EXPECT_EQ(out[2], QRectF(956, 955, 50, 22)); // same shift of 156
    EXPECT_EQ(out[3], QRectF(900, 955, 40, 22));
    EXPECT_EQ(out[4], QRectF(5000, 5000, 10, 10));

    // Equal left edges keep their input order.
    const QList<QRectF> ties{QRectF(-1920 + 10, 1050, 5, 22), QRectF(-1920 + 10, 1050, 7, 22)};
    const QList<QRectF> tied = EarFit::menusOnScreen(ties, {other}, screen, notch);
    EXPECT_EQ(tied[0].width(), 5);
    EXPECT_EQ(tied[1].width(), 7);

    // A centre exactly on the band's lower bound is still in the band.
    const QList<QRectF> edge = EarFit::menusOnScreen({QRectF(-1920 + 400, 1025, 20, 22)}, {other}, screen, notch);
    EXPECT_EQ(edge[0], QRectF(400, 955, 20, 22));
    const QList<QRectF> below = EarFit::menusOnScreen({QRectF(-1920 + 400, 1024, 20, 22)}, {other}, screen, notch);
    EXPECT_EQ(below[0], QRectF(-1520, 1024, 20, 22));
}

TEST(EarFit, ExtrasFromAnotherScreenKeepTheirDistanceFromTheRightEdge)
{
    const QRectF other(1512, 0, 1920, 1080);
    const QList<QRectF> frames{
        QRectF(1512 + 1920 - 100, 1050, 30, 22), // 100 from the right edge
        QRectF(1512 + 100, 1050, 30, 22),         // would land left of the notch
        QRectF(1300, 955, 30, 22),                // already on the notch screen
    };
    const QList<QRectF> out = EarFit::extrasOnScreen(frames, {screen, other}, screen, notch);
    EXPECT_EQ(out[0], QRectF(1412, 955, 30, 22));
    EXPECT_EQ(out[1], QRectF(856, 955, 30, 22));
    EXPECT_EQ(out[2], QRectF(1300, 955, 30, 22));
    // A screen exactly equal to the target is never the source.
    EXPECT_EQ(EarFit::extrasOnScreen({QRectF(5, 5, 5, 5)}, {screen}, screen, notch), QList<QRectF>{QRectF(5, 5, 5, 5)});
}

TEST(EarFit, AccessibilityFramesAndMerge)
{
    EXPECT_EQ(EarFit::appKitRect(QRectF(100, 0, 50, 24), 982), QRectF(100, 958, 50, 24));
    const QList<QRectF> old{QRectF(1, 1, 1, 1)};
    const QList<QRectF> fresh{QRectF(2, 2, 2, 2)};
    EXPECT_EQ(EarFit::merge(old, fresh, true), fresh);
    EXPECT_EQ(EarFit::merge(old, fresh, false), old);
    EXPECT_EQ(EarFit::merge(std::nullopt, fresh, false), fresh);
}

TEST(EarFit, PlanPerEvent)
{
    using Ev = MenuBarScanEvent;
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    struct Row {
        const char *name;
        Ev event;
        std::optional<QDateTime> scanned;
        std::optional<MenuBarScanPlan> plan;
    };
    const Row rows[] = {
        {"activated", Ev::appActivated, now, MenuBarScanPlan{true, false, 0.15}},
        {"launched", Ev::appLaunchedOrQuit, now, MenuBarScanPlan{true, true, 3}},
        {"screen", Ev::screenChanged, now, MenuBarScanPlan{true, true, 0}},
        {"enabled", Ev::enabled, std::nullopt, MenuBarScanPlan{true, true, 0}},
        {"never scanned", Ev::earsWillShow, std::nullopt, MenuBarScanPlan{false, true, 0}},
        {"exactly 300 s", Ev::earsWillShow, now.addSecs(-300), std::nullopt},
        {"300.001 s", Ev::earsWillShow, now.addMSecs(-300001), MenuBarScanPlan{false, true, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EarFit::plan(row.event, row.scanned, now), row.plan);
    }
}

TEST(EarFit, ResolveSummaryLyricsAndDual)
{
    struct Row {
        double left;
        double right;
        double maximum;
        EarFitResult result;
    };
    const Row rows[] = {
        {48, 200, 80, EarFitResult::ofWidth(40)},  {47.9, 200, 80, EarFitResult::hidden()},
        {200, 200, 39, EarFitResult::hidden()},    {200, 120, 80, EarFitResult::ofWidth(80)},
        {60.5, 120, 80, EarFitResult::ofWidth(52)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.left << " " << row.right << " " << row.maximum);
        EXPECT_EQ(EarFit::resolve(MenuBarGaps{row.left, row.right, {}}, row.maximum), row.result);
    }

    EXPECT_EQ(EarFit::summary(EarFitResult::ofWidth(52), MenuBarGaps{60.5, 120, QStringLiteral("Mail")}),
              QStringLiteral("52 pt · Mail leaves 60 pt on the left"));
    EXPECT_EQ(EarFit::summary(EarFitResult::hidden(), MenuBarGaps{30, 30, std::nullopt}),
              QStringLiteral("Hidden · The menu bar leaves 30 pt on the right"));
    EXPECT_EQ(EarFit::summary(EarFitResult::ofWidth(80), MenuBarGaps{300, 99.9, std::nullopt}),
              QStringLiteral("80 pt · The menu bar leaves 99 pt on the right"));

    EXPECT_EQ(EarFit::lyricExtra(std::nullopt, 80), 0);
    EXPECT_EQ(EarFit::lyricExtra(MenuBarGaps{0, 157.9, {}}, 80), 0);
    EXPECT_EQ(EarFit::lyricExtra(MenuBarGaps{0, 158, {}}, 80), 70);
    EXPECT_EQ(EarFit::lyricExtra(MenuBarGaps{0, 400, {}}, 80), 144);
    EXPECT_EQ(EarFit::lyricExtra(MenuBarGaps{0, 400, {}}, 300), 0);

    EXPECT_TRUE(EarFit::dual(true, false, 64));
    EXPECT_FALSE(EarFit::dual(true, false, 63.9));
    EXPECT_FALSE(EarFit::dual(false, false, 80));
    EXPECT_FALSE(EarFit::dual(true, true, 80));
}
