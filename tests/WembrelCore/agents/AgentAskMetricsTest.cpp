#include "WembrelCore/agents/AgentAskMetrics.h"

#include <gtest/gtest.h>

namespace quendle {

namespace {

AgentAskContent metricsContent(AgentAskContent::Body body)
{
    AgentAskContent content;
    content.body = std::move(body);
    return content;
}

AgentAskContent::Questions metricsQuestions(int count, int options)
{
    AgentAskContent::Questions q;
    for (int i = 0; i < count; ++i) {
        AskQuestion question{QStringLiteral("Q%1").arg(i), {}, {}, false};
        for (int o = 0; o < options; ++o)
            question.options.append(AskOption{QStringLiteral("O%1").arg(o), {}});
        q.list.append(question);
    }
    return q;
}

} // namespace

TEST(AgentAskMetricsTest, CommandRows)
{
    EXPECT_EQ(AgentAskMetrics::commandLines(""), 1);
    EXPECT_EQ(AgentAskMetrics::commandLines(QString(86, 'x')), 1);
    EXPECT_EQ(AgentAskMetrics::commandLines(QString(87, 'x')), 2);
    EXPECT_EQ(AgentAskMetrics::commandLines(QStringLiteral("a\n").repeated(10)), 4);
}

TEST(AgentAskMetricsTest, BodyHeights)
{
    using C = AgentAskContent;
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Command{"ls", QStringLiteral("List")}), 0), 52);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Edit{}), 0), 52);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Fetch{}), 0), 32);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Plan{}), 0), 160);
    PlanOutline big;
    for (int i = 0; i < 100; ++i)
        big.steps.append(QString(200, 's'));
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Plan{"", big}), 0), 340);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Plan{"", PlanOutline{{"one"}, {"a.c"}}}), 0),
              17 + 8 + 14 + 25 + 26 + 16);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(metricsQuestions(1, 3)), 1), 0);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(metricsQuestions(1, 3)), -1), 0);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(metricsQuestions(1, 3)), 0), 168);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(metricsQuestions(2, 3)), 0), 190);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Other{"a\n\nb\nc\nd"}), 0), 64);
    EXPECT_EQ(AgentAskMetrics::body(metricsContent(C::Other{""}), 0), 32);
}

TEST(AgentAskMetricsTest, LayoutFitsTheBudget)
{
    using C = AgentAskContent;
    EXPECT_EQ(AgentAskMetrics::layout(std::nullopt, 0, 500), (AgentAskMetrics::Layout{44, 0, false}));
    const AgentAskContent plan = metricsContent(C::Plan{});
    EXPECT_EQ(AgentAskMetrics::layout(plan, 0, 200), (AgentAskMetrics::Layout{254, 64, true}));
    EXPECT_EQ(AgentAskMetrics::layout(plan, 0, 0), (AgentAskMetrics::Layout{254, 64, true}));
    const AgentAskContent other = metricsContent(C::Other{"a\nb"}); // 48
    EXPECT_EQ(AgentAskMetrics::layout(other, 0, 1000), (AgentAskMetrics::Layout{238, 48, false}));
}

TEST(AgentAskLockoutTest, HoldsBackANewCardOnly)
{
    AgentAskLockout lockout;
    EXPECT_FALSE(lockout.allows("A", 10));
    lockout.show(QStringLiteral("A"), 0);
    EXPECT_FALSE(lockout.allows("A", 0.5));
    EXPECT_TRUE(lockout.allows("A", 0.6));
    EXPECT_FALSE(lockout.allows("B", 5));
    lockout.show(QStringLiteral("A"), 1);
    EXPECT_EQ(lockout.since, 0);
    EXPECT_TRUE(lockout.allows("A", 1));
    lockout.show(std::nullopt, 2);
    EXPECT_FALSE(lockout.allows("A", 5));
}

} // namespace quendle
