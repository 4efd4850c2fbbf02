#include "WembrelCore/panel/AdaptiveSectionLayout.h"
#include "WembrelCore/panel/AdaptiveSectionPill.h"
#include "WembrelCore/panel/PanelKeyboardFocus.h"

#include <gtest/gtest.h>

using namespace quendle;

TEST(FocusRingShape, CornerStyleAndRadius)
{
    struct Row {
        QRectF bounds;
        double radius, inset;
        bool circular;
        double corner;
    };
    const QList<Row> rows{
        {QRectF(0, 0, 200, 30), 20, 1.5, true, 13.5},
        {QRectF(0, 0, 200, 30), 4, 1.5, false, 2.5},
        {QRectF(0, 0, 200, 30), 1, 1.5, false, 0},
        {QRectF(0, 0, 200, 30), 14.5, 0, true, 14.5}, // 29 >= 29
    };
    for (const Row &r : rows) {
        const auto o = FocusRingShape::outline(r.bounds, r.radius, r.inset);
        EXPECT_EQ(o.circular, r.circular) << r.radius;
        EXPECT_DOUBLE_EQ(o.cornerRadius, r.corner) << r.radius;
        EXPECT_EQ(o.rect, r.bounds.adjusted(r.inset, r.inset, -r.inset, -r.inset));
    }
}

TEST(AdaptiveSectionPill, RowsForEachPill)
{
    using P = AdaptiveFlatLayout::Pill;
    using R = AdaptiveSectionPill::Row;
    const QString id = QStringLiteral("adaptive.heavyNow");
    struct Row {
        const char *name;
        std::optional<P> pill;
        std::optional<QString> title;
        R expected;
    };
    const QList<Row> rows{
        {"none", std::nullopt, std::nullopt, R{true, false, std::nullopt, std::nullopt, id}},
        {"more 3", P::more(3), std::nullopt, R{false, true, std::nullopt, QStringLiteral("Show 3 more"), id}},
        {"more 3 titled", P::more(3), QStringLiteral("All apps"),
         R{false, true, std::nullopt, QStringLiteral("All apps"), id}},
        {"more 0", P::more(0), std::nullopt, R{false, false, std::nullopt, std::nullopt, id}},
        {"less capped", P::lessCapped(2), QStringLiteral("All apps"),
         R{false, true, QStringLiteral("+2 more"), QStringLiteral("Show less"), id}},
        {"less", P::less(), std::nullopt, R{false, true, std::nullopt, QStringLiteral("Show less"), id}},
        {"caption", P::moreCaption(4), std::nullopt, R{false, false, QStringLiteral("+4 more"), std::nullopt, id}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(AdaptiveSectionPill::row(r.pill, AdaptiveListID::heavyNow, r.title), r.expected) << r.name;
}

TEST(AdaptiveSectionPill, FocusLeavesAVanishedPill)
{
    const auto list = AdaptiveListID::audioApps;
    const QString pill = QStringLiteral("adaptive.audioApps");
    EXPECT_EQ(AdaptiveSectionPill::focusAfterRemoval(pill, list, QStringLiteral("audio.row")),
              QStringLiteral("audio.row"));
    EXPECT_EQ(AdaptiveSectionPill::focusAfterRemoval(pill, list, std::nullopt), std::nullopt);
    EXPECT_EQ(AdaptiveSectionPill::focusAfterRemoval(QStringLiteral("other"), list, QStringLiteral("x")),
              QStringLiteral("other"));
}

TEST(RuntimeAdaptiveLayout, ChoiceOfPresentation)
{
    using K = RuntimeAdaptive::Layout::Kind;
    RuntimeAdaptive::Inputs off;
    EXPECT_EQ(RuntimeAdaptive::layout(off).kind, K::off);
    EXPECT_EQ(RuntimeAdaptive::layout(off).height(), 160);

    RuntimeAdaptive::Inputs in;
    in.devOn = true;
    in.budget = 300;
    in.problemsFilter = true;
    in.problems = 2;
    EXPECT_EQ(RuntimeAdaptive::layout(in).kind, K::problems);
    EXPECT_EQ(RuntimeAdaptive::layout(in).flat, RuntimeMetrics::problems(2, 300));
    in.portsScreen = true; // the ports screen wins over the problems filter
    in.otherPorts = 2;
    in.tunnels = 1;
    EXPECT_EQ(RuntimeAdaptive::layout(in).flat, RuntimeMetrics::ports(3, 300));
    EXPECT_EQ(RuntimeAdaptive::layout(in).height(), RuntimeMetrics::ports(3, 300).height);

    RuntimeAdaptive::Inputs docker;
    docker.dockerOn = true; // no engine socket: no footer even with the containers filter
    docker.containersFilter = true;
    docker.groupSizes = {2};
    docker.budget = -50; // floored
    EXPECT_EQ(RuntimeAdaptive::layout(docker).list, RuntimeMetrics::list({2}, false, 0, 0));
    docker.dockerRunning = true;
    EXPECT_EQ(RuntimeAdaptive::layout(docker).list, RuntimeMetrics::list({2}, false, 0, 36));
}

TEST(RuntimeAdaptiveLayout, BudgetsAndMedia)
{
    EXPECT_EQ(RuntimeAdaptive::sectionBudget(520, 32), 520 - 104);
    EXPECT_EQ(RuntimeAdaptive::detailBudget(520, 32), 520 - 64);
    EXPECT_EQ(RuntimeAdaptive::sectionBudget(50, 32), 0);
    EXPECT_EQ(RuntimeAdaptive::mediaDetailHeight(MediaSize::compact), 76);
    EXPECT_EQ(RuntimeAdaptive::mediaDetailHeight(MediaSize::regular), 200);
    EXPECT_EQ(RuntimeAdaptive::mediaDetailHeight(MediaSize::full), 350);
}

TEST(AdaptiveSectionPill, RowTransition)
{
    EXPECT_EQ(AdaptiveSectionPill::rowTransition(false), (AdaptiveSectionPill::RowTransition{-6, true}));
    EXPECT_EQ(AdaptiveSectionPill::rowTransition(true), (AdaptiveSectionPill::RowTransition{0, true}));
}
