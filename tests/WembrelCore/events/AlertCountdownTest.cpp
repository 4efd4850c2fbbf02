#include <gtest/gtest.h>

#include "WembrelCore/events/AlertCountdown.h"

using namespace quendle;

TEST(AlertCountdown, FractionLeft)
{
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'000'000, Qt::UTC);
    struct Case {
        AlertCountdown countdown;
        double expected;
    };
    const Case cases[] = {
        {{6, t0.addSecs(6), std::nullopt}, 1.0},
        {{6, t0.addSecs(2), std::nullopt}, 1.0 / 3},
        {{6, t0.addSecs(10), std::nullopt}, 1.0},   // more left than the length
        {{6, t0.addSecs(-1), std::nullopt}, 0.0},   // already past
        {{6, std::nullopt, 3.0}, 0.5},              // paused
        {{6, t0.addSecs(6), 3.0}, 0.5},             // paused wins over the deadline
        {{6, std::nullopt, std::nullopt}, 1.0},     // a card that does not expire
        {{0, t0.addSecs(6), std::nullopt}, 0.0},
        {{-2, std::nullopt, 1.0}, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.countdown.fraction(t0), c.expected, 1e-9);
    EXPECT_TRUE((AlertCountdown{6, std::nullopt, 1.0}).isPaused());
    EXPECT_NE((AlertCountdown{6, t0, std::nullopt}), (AlertCountdown{6, t0.addSecs(1), std::nullopt}));
}
