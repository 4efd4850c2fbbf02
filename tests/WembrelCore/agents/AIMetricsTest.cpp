#include "WembrelCore/agents/AIMetrics.h"

#include <gtest/gtest.h>

using namespace quendle;
using Pill = AdaptiveFlatLayout::Pill;

TEST(AIMetrics, HeaderAndCardMeasures)
{
    EXPECT_DOUBLE_EQ(AIMetrics::top(true, false), 138);
    EXPECT_DOUBLE_EQ(AIMetrics::top(false, false), 80);
    EXPECT_DOUBLE_EQ(AIMetrics::top(true, true), 36);
    EXPECT_DOUBLE_EQ(AIMetrics::usageHeight(true), 282);
    EXPECT_DOUBLE_EQ(AIMetrics::usageHeight(false), 224);
    EXPECT_DOUBLE_EQ(AIMetrics::card(0, 0, 0), 48);
    EXPECT_DOUBLE_EQ(AIMetrics::card(2, 3, 4), 512);
    EXPECT_DOUBLE_EQ(AIMetrics::card(0, 0, 3), 170);
    EXPECT_DOUBLE_EQ(AIMetrics::restartCard(0), 0);
    EXPECT_DOUBLE_EQ(AIMetrics::restartCard(2), 38 + 96 + 1);
    EXPECT_DOUBLE_EQ(AIMetrics::restartBlock(2), 38 + 96 + 1 + 12);
    EXPECT_DOUBLE_EQ(AIMetrics::restartBlock(-1), 0);
    EXPECT_EQ(AIDetailMetrics::rows(0), 1);
    EXPECT_DOUBLE_EQ(AIDetailMetrics::height(0), 159);
    EXPECT_DOUBLE_EQ(AIDetailMetrics::height(10), 344);
}

TEST(AIMetrics, Sessions)
{
    struct Case {
        int needs, working, finished;
        bool expanded, hasUsages;
        double above, budget;
        AIMetrics::SessionsLayout expected;
        std::optional<QString> title;
    };
    const Case cases[] = {
        {0, 0, 0, false, true, 20, 500, {0, 0, 0, 0, 0, std::nullopt, 64, false, 0, 222, false, false}, std::nullopt},
        // All active rows fit; finished ones wait behind the pill.
        {2, 3, 4, false, true, 0, 500, {2, 3, 0, 0, 4, Pill::more(4), 292, false, 5, 464, false, false},
         "4 finished today"},
        // Working rows go first.
        {2, 3, 4, false, true, 0, 300, {2, 0, 0, 3, 4, Pill::more(7), 121, false, 2, 293, false, false}, "+7 more"},
        {0, 0, 3, false, false, 0, 400, {0, 0, 0, 0, 3, Pill::more(3), 48, false, 0, 162, false, false},
         "3 finished today"},
        {2, 3, 4, true, false, 0, 700, {2, 3, 4, 0, 0, Pill::less(), 512, false, 9, 582, false, true}, "Show less"},
        {2, 3, 4, true, false, 0, 350, {2, 3, 4, 0, 0, Pill::less(), 243, true, 4, 313, false, true}, "Show less"},
        {5, 5, 0, false, false, 0, 200, {1, 0, 0, 9, 0, Pill::more(9), 72, false, 1, 186, false, false}, "+9 more"},
        // Nothing hidden: no pill, header kept.
        {1, 1, 0, true, false, 0, 400, {1, 1, 0, 0, 0, std::nullopt, 145, false, 2, 225, false, false}, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto l = AIMetrics::sessions(c.needs, c.working, c.finished, c.expanded, c.hasUsages, c.above, c.budget);
        EXPECT_EQ(l, c.expected) << c.needs << "," << c.working << "," << c.finished << " expanded " << c.expanded
                                 << " budget " << c.budget << ": n " << l.needs << " w " << l.working << " card "
                                 << l.card << " height " << l.height;
        EXPECT_EQ(l.pillTitle(), c.title);
    }
}

TEST(AIMetrics, NeedsYouAndHistory)
{
    EXPECT_EQ(AIMetrics::needsYou(0, true, 400), (RuntimeMetrics::FlatLayout{64, false, 0, 202, false}));
    EXPECT_EQ(AIMetrics::needsYou(2, false, 400), (RuntimeMetrics::FlatLayout{97, false, 2, 177, false}));

    EXPECT_DOUBLE_EQ(AIMetrics::historyCard({0, 0}), 64);
    EXPECT_EQ(AIMetrics::history({0, 0}, false, 100), (AIMetrics::HistoryLayout{64, false, false, 142}));
    EXPECT_EQ(AIMetrics::history({3, 2}, true, 1000), (AIMetrics::HistoryLayout{170 + 1 + 121, false, true, 34 + 78 + 292}));
    EXPECT_EQ(AIMetrics::history({3, 2}, true, 300), (AIMetrics::HistoryLayout{188, true, true, 300}));
    EXPECT_EQ(AIMetrics::history({3, 2}, false, 50), (AIMetrics::HistoryLayout{72, true, false, 150}));
}

TEST(AIMetrics, SetupAndCleanupFoldThenScroll)
{
    using Setup = AISetupMetrics::Layout;
    // Unknown result: grid 48, no card.
    EXPECT_EQ(AISetupMetrics::layout(std::nullopt, false, false, 500), (Setup{0, false, false, 80 + 48 + 28}));
    // No issues: hero and grid, whatever showAll says.
    EXPECT_EQ(AISetupMetrics::layout(0, false, true, 500), (Setup{0, false, false, 138 + 251 + 28}));
    EXPECT_EQ(AISetupMetrics::layout(0, true, true, 500), AISetupMetrics::layout(0, false, true, 500));
    // Three issues (card 170) shown with the full grid: folding is enough.
    EXPECT_EQ(AISetupMetrics::layout(3, true, true, 450), (Setup{170, false, true, 36 + 191 + 170 + 28}));
    // Too little even folded: the card is cut, never below 72.
    EXPECT_EQ(AISetupMetrics::layout(3, true, true, 350), (Setup{95, true, true, 350}));
    EXPECT_EQ(AISetupMetrics::layout(3, true, true, 100), (Setup{72, true, true, 36 + 191 + 72 + 28}));
    EXPECT_DOUBLE_EQ(AISetupMetrics::list(0), 96);
    EXPECT_DOUBLE_EQ(AISetupMetrics::diff(40), 16 * 12 + 14);
    EXPECT_DOUBLE_EQ(AISetupMetrics::review(0), 16 + 238);

    using AICleanupMetrics::Content;
    EXPECT_DOUBLE_EQ(AICleanupMetrics::card(Content::list(2, 0)), 121);
    EXPECT_DOUBLE_EQ(AICleanupMetrics::card(Content::list(2, 1)), 121 + 1 + 72);
    EXPECT_DOUBLE_EQ(AICleanupMetrics::card(Content::done(0, 3)), 0);
    EXPECT_DOUBLE_EQ(AICleanupMetrics::card(Content::done(1, 3)), 72);
    using Cleanup = AICleanupMetrics::Layout;
    EXPECT_EQ(AICleanupMetrics::layout(Content::scanning(), false, 500), (Cleanup{48, false, false, 80 + 48 + 28}));
    EXPECT_EQ(AICleanupMetrics::layout(Content::empty(), false, 500), (Cleanup{64, false, false, 80 + 64 + 28}));
    EXPECT_EQ(AICleanupMetrics::layout(Content::done(0, 2), false, 500), (Cleanup{0, false, false, 80 + 60 + 28}));
    EXPECT_EQ(AICleanupMetrics::layout(Content::list(2, 1), true, 500), (Cleanup{194, false, false, 138 + 72 + 194 + 28}));
    EXPECT_DOUBLE_EQ(AICleanupMetrics::list(0), 24 + 48 + 28);
}
