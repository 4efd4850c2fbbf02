#include "WembrelCore/agents/PriceTable.h"
#include "WembrelCore/agents/UsageAggregator.h"
#include "WembrelCore/agents/UsageHeatmap.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

QDateTime aggAt(int day, int h, int m, int s = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(h, m, s), Qt::UTC);
}

UsageRecord aggRecord(const QString &id, const QDateTime &at, qint64 input, AgentKind agent = AgentKind::claudeCode,
                      const QString &session = QStringLiteral("s1"), const QString &model = QStringLiteral("priced"))
{
    return UsageRecord{id, agent, model, at, session, QStringLiteral("proj"), TokenUsage{input, 0, 0, 0, 0, 0}};
}

PriceTable aggPrices()
{
    PriceTable table;
    table.models.insert(QStringLiteral("priced"), ModelPrice{3, 15, 0.1});
    return table;
}

qint64 aggSlotTokens(const UsageAggregator &agg, const QDateTime &at)
{
    const auto bucket = agg.buckets.constFind(UsageAggregator::slotOf(at));
    if (bucket == agg.buckets.constEnd())
        return -1;
    qint64 sum = 0;
    for (const auto &models : bucket->usage) {
        for (const TokenUsage &u : models)
            sum += u.total();
    }
    return sum;
}

} // namespace

TEST(UsageRecord, JsonFormsAgreeAndRefuseBadRecords)
{
    const UsageRecord bare{QStringLiteral("m\"1\\\n"), AgentKind::codex, QStringLiteral("gpt"),
                           QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC), QStringLiteral("s é"),
                           std::nullopt, TokenUsage{1, 2, 3, 4, 5, 6}};
    UsageRecord withProject = bare;
    withProject.project = QStringLiteral("web.app");
    for (const UsageRecord &record : {bare, withProject}) {
        QByteArray line;
        UsageRecordLine::append(line, record);
        EXPECT_EQ(UsageRecordLine::decode(line), record) << line.constData();
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        EXPECT_EQ(object.contains(QStringLiteral("project")), record.project.has_value());
        EXPECT_EQ(UsageRecord::fromJson(object), record);
        EXPECT_EQ(UsageRecord::fromJson(record.toJson()), record);
    }
    EXPECT_EQ(UsageRecord::fromJson(QJsonObject{{"id", "x"}, {"agent", "codex"}, {"model", "m"}, {"timestamp", 0},
                                                {"sessionID", "s"}, {"usage", TokenUsage{}.toJson()}})
                  ->timestamp,
              QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));

    const char *bad[] = {
        R"({"id":"x","agent":"Codex","model":"m","timestamp":1,"sessionID":"s","usage":{"input":1,"output":0,"cacheWrite5m":0,"cacheWrite1h":0,"cacheRead":0,"reasoning":0}})",
        R"({"id":"x","agent":"codex","model":"m","timestamp":1,"sessionID":"s","usage":{"input":1,"output":0,"cacheWrite5m":0,"cacheWrite1h":0,"cacheRead":0}})",
        R"({"id":"x","agent":"codex","model":"m","timestamp":"1","sessionID":"s","usage":{"input":1,"output":0,"cacheWrite5m":0,"cacheWrite1h":0,"cacheRead":0,"reasoning":0}})",
        R"({"id":"x","agent":"codex","model":"m","timestamp":1e300,"sessionID":"s","usage":{"input":1,"output":0,"cacheWrite5m":0,"cacheWrite1h":0,"cacheRead":0,"reasoning":0}})",
        R"({"agent":"codex","model":"m","timestamp":1,"sessionID":"s","usage":{"input":1,"output":0,"cacheWrite5m":0,"cacheWrite1h":0,"cacheRead":0,"reasoning":0}})",
        R"({"id":"x","agent":"codex","model":"m","timestamp":1,"sessionID":"s","usage":{"input":1.5,"output":0,"cacheWrite5m":0,"cacheWrite1h":0,"cacheRead":0,"reasoning":0}})",
        R"([1,2])",
        R"({"id":"x")",
    };
    for (const char *line : bad) {
        EXPECT_FALSE(UsageRecordLine::decode(QByteArrayView(line))) << line;
        EXPECT_FALSE(UsageRecord::fromJson(QJsonDocument::fromJson(line).object())) << line;
    }
}

TEST(TokenUsage, SumsSaturateInsteadOfWrapping)
{
    const qint64 max = std::numeric_limits<qint64>::max();
    EXPECT_EQ((TokenUsage{max, 1, 0, 0, 0, 0}).total(), max);
    EXPECT_EQ((TokenUsage{max} + TokenUsage{5}).input, max);
    EXPECT_EQ((TokenUsage{1, 2, 3, 4, 5, 6} + TokenUsage{1, 1, 1, 1, 1, 1}).total(), 27);
    EXPECT_EQ(agentKindTitle(AgentKind::claudeCode), QStringLiteral("Claude Code"));
    EXPECT_FALSE(enumFromName<AgentKind>(QStringLiteral("Codex")));
}

TEST(UsageAggregator, RecordKeyReadsHashIdsAndHashesTheRest)
{
    EXPECT_EQ(UsageAggregator::recordKey(QStringLiteral("#00000000000000fF")), 255u);
    EXPECT_EQ(UsageAggregator::recordKey(QString()), 14695981039346656037ULL);
    // FNV-1a of "a".
    EXPECT_EQ(UsageAggregator::recordKey(QStringLiteral("a")), 0xaf63dc4c8601ec8cULL);
    const QString notHex = QStringLiteral("#00000000000000fg");
    quint64 fnv = 14695981039346656037ULL;
    for (const char c : notHex.toUtf8())
        fnv = (fnv ^ uchar(c)) * 1099511628211ULL;
    EXPECT_EQ(UsageAggregator::recordKey(notHex), fnv);
}

TEST(UsageAggregator, DuplicatesKeepTheLargestClaudeReplyOnly)
{
    UsageAggregator agg;
    EXPECT_TRUE(agg.add(aggRecord("m1", aggAt(1, 10, 0), 100)));
    // Equal or smaller totals are refused.
    EXPECT_FALSE(agg.add(aggRecord("m1", aggAt(1, 10, 0), 100)));
    EXPECT_FALSE(agg.add(aggRecord("m1", aggAt(1, 10, 0), 50)));
    // Larger replaces, and moves to its own slot; the old slot keeps its session.
    EXPECT_TRUE(agg.add(aggRecord("m1", aggAt(1, 11, 0), 300, AgentKind::claudeCode, "s2")));
    EXPECT_EQ(agg.count(), 1);
    EXPECT_EQ(aggSlotTokens(agg, aggAt(1, 10, 0)), 0);
    EXPECT_TRUE(agg.buckets.value(UsageAggregator::slotOf(aggAt(1, 10, 0))).ids.isEmpty());
    EXPECT_EQ(agg.buckets.value(UsageAggregator::slotOf(aggAt(1, 10, 0))).sessions.value(AgentKind::claudeCode).size(), 1);
    EXPECT_EQ(aggSlotTokens(agg, aggAt(1, 11, 0)), 300);

    // Other agents never replace.
    EXPECT_TRUE(agg.add(aggRecord("c1", aggAt(1, 10, 0), 10, AgentKind::codex)));
    EXPECT_FALSE(agg.add(aggRecord("c1", aggAt(1, 10, 0), 1000, AgentKind::codex)));
    EXPECT_FALSE(agg.add(aggRecord("c1", aggAt(1, 10, 0), 1000, AgentKind::cursor)));

    // Counts saturate to 32 bits.
    EXPECT_TRUE(agg.add(aggRecord("big", aggAt(1, 12, 0), 3000000000LL)));
    EXPECT_EQ(agg.byID.value(UsageAggregator::recordKey("big")).input, 2147483647);

    // Records given back find their old keys.
    const QList<UsageRecord> all = agg.allRecords();
    ASSERT_EQ(all.size(), 3);
    UsageAggregator again;
    for (const UsageRecord &r : all) {
        EXPECT_TRUE(r.id.startsWith('#') && r.id.size() == 17) << qPrintable(r.id);
        EXPECT_TRUE(again.add(r));
        EXPECT_FALSE(agg.add(r));
    }
    EXPECT_EQ(again.byID.keys().size(), 3);
    for (auto it = agg.byID.cbegin(); it != agg.byID.cend(); ++it)
        EXPECT_EQ(again.expand(it.key(), again.byID.value(it.key())), agg.expand(it.key(), it.value()));
    EXPECT_EQ(agg.count(), 3);
    EXPECT_FALSE(agg.add(aggRecord("bad", QDateTime(), 1)));
}

TEST(UsageAggregator, PruneRebuildsTheSlotTheCutoffFallsIn)
{
    UsageAggregator agg;
    agg.add(aggRecord("a", aggAt(1, 9, 50), 1));
    agg.add(aggRecord("b", aggAt(1, 10, 1), 10));
    agg.add(aggRecord("c", aggAt(1, 10, 7), 100));
    agg.add(aggRecord("d", aggAt(1, 10, 20), 1000));

    UsageAggregator onBoundary = agg;
    onBoundary.prune(aggAt(1, 10, 0));
    EXPECT_EQ(onBoundary.count(), 3);
    EXPECT_EQ(aggSlotTokens(onBoundary, aggAt(1, 10, 0)), 110);
    EXPECT_EQ(aggSlotTokens(onBoundary, aggAt(1, 9, 50)), -1);

    agg.prune(aggAt(1, 10, 7)); // an entry exactly at the cutoff stays
    EXPECT_EQ(agg.count(), 2);
    EXPECT_EQ(aggSlotTokens(agg, aggAt(1, 10, 0)), 100);
    EXPECT_EQ(agg.buckets.value(UsageAggregator::slotOf(aggAt(1, 10, 0))).ids.size(), 1);
    agg.prune(aggAt(1, 10, 8));
    EXPECT_EQ(aggSlotTokens(agg, aggAt(1, 10, 0)), -1);
    EXPECT_EQ(aggSlotTokens(agg, aggAt(1, 10, 20)), 1000);
}

TEST(UsageAggregator, WalkHandsWholeSlotsAndEdgeRecords)
{
    UsageAggregator agg;
    agg.add(aggRecord("a", aggAt(1, 10, 0), 1));
    agg.add(aggRecord("b", aggAt(1, 10, 0, 30), 2));
    agg.add(aggRecord("c", aggAt(1, 10, 5), 4));
    struct Case {
        QDateTime start, end;
        int wholeSlots;
        qint64 recordTokens;
    };
    const Case cases[] = {
        {aggAt(1, 10, 0), aggAt(1, 10, 0), 0, 0},
        {aggAt(1, 10, 0), aggAt(1, 10, 15), 1, 0},
        {aggAt(1, 10, 0, 1), aggAt(1, 10, 15), 0, 6},
        {aggAt(1, 10, 0), aggAt(1, 10, 5), 0, 3},
        {aggAt(1, 9, 0), aggAt(1, 11, 0), 1, 0},
        {aggAt(1, 10, 15), aggAt(1, 11, 0), 0, 0},
    };
    for (const Case &c : cases) {
        int whole = 0;
        qint64 tokens = 0;
        agg.walkSlots(
            c.start, c.end, [&](qint64, const UsageAggregator::Bucket &) { ++whole; },
            [&](const UsageRecord &r) { tokens += r.usage.total(); });
        EXPECT_EQ(whole, c.wholeSlots) << qPrintable(c.start.toString(Qt::ISODate));
        EXPECT_EQ(tokens, c.recordTokens) << qPrintable(c.start.toString(Qt::ISODate));
    }
}

TEST(UsageAggregator, SummaryCountsTokensCostsAndSessions)
{
    UsageAggregator agg;
    agg.add(UsageRecord{"p", AgentKind::claudeCode, "priced", aggAt(1, 10, 0), "same", std::nullopt,
                        TokenUsage{1000000, 0, 0, 0, 0, 0}});
    agg.add(aggRecord("u", aggAt(1, 10, 16), 70, AgentKind::codex, "same", "unpriced"));
    agg.add(aggRecord("edge", aggAt(1, 11, 0), 5, AgentKind::codex, "other", "unpriced"));
    const PriceTable prices = aggPrices();

    const UsageSummary all = agg.summary(aggAt(1, 0, 0), aggAt(1, 11, 0), std::nullopt, prices);
    EXPECT_EQ(all.tokens.input, 1000070); // the record at `to` is left out
    EXPECT_DOUBLE_EQ(all.cost, 3.0);
    EXPECT_EQ(all.unpricedTokens, 70);
    EXPECT_EQ(all.sessions, 2); // one id, two agents

    const UsageSummary codex = agg.summary(aggAt(1, 0, 0), aggAt(1, 12, 0), AgentKind::codex, prices);
    EXPECT_EQ(codex.tokens.total(), 75);
    EXPECT_EQ(codex.cost, 0);
    EXPECT_EQ(codex.sessions, 2);

    EXPECT_EQ(agg.summary(aggAt(1, 11, 0), aggAt(1, 11, 0, 1), std::nullopt, prices).tokens.total(), 5);
    EXPECT_EQ(agg.summary(aggAt(1, 10, 0), aggAt(1, 10, 0), std::nullopt, prices), UsageSummary{});
}

TEST(UsageAggregator, DailyAndStreakFollowTheCalendar)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    UsageAggregator agg;
    // 2026-03-29 is the spring change in Berlin (23 hours long).
    const QDateTime endingAt(QDate(2026, 3, 30), QTime(9, 0), berlin);
    agg.add(aggRecord("late", QDateTime(QDate(2026, 3, 30), QTime(23, 30), berlin), 7)); // after endingAt
    agg.add(aggRecord("dst", QDateTime(QDate(2026, 3, 29), QTime(23, 50), berlin), 5));
    agg.add(aggRecord("edge", QDateTime(QDate(2026, 3, 29), QTime(0, 0), berlin), 3));
    agg.add(aggRecord("old", QDateTime(QDate(2026, 3, 10), QTime(12, 0), berlin), 100));

    const QList<DailyUsage> days = agg.daily(14, endingAt, berlin, aggPrices());
    ASSERT_EQ(days.size(), 14);
    EXPECT_EQ(days.first().day, QDateTime(QDate(2026, 3, 17), QTime(0, 0), berlin));
    EXPECT_EQ(days.last().day, QDateTime(QDate(2026, 3, 30), QTime(0, 0), berlin));
    EXPECT_EQ(days.last().tokens, 7);
    EXPECT_EQ(days.at(12).tokens, 8);
    EXPECT_DOUBLE_EQ(days.at(12).cost, 8 * 3e-6);
    EXPECT_EQ(agg.daily(1, endingAt, berlin, aggPrices()).size(), 1);
    EXPECT_TRUE(agg.daily(0, endingAt, berlin, aggPrices()).isEmpty());

    struct Case {
        QDate today;
        int streak;
    };
    UsageAggregator run;
    for (int d : {1, 2, 3, 5})
        run.add(aggRecord(QString::number(d), aggAt(d, 12, 0), 1));
    const Case cases[] = {{QDate(2026, 3, 3), 3}, {QDate(2026, 3, 4), 3}, {QDate(2026, 3, 5), 1},
                          {QDate(2026, 3, 7), 0}, {QDate(2026, 3, 2), 2}};
    for (const Case &c : cases)
        EXPECT_EQ(run.streak(QDateTime(c.today, QTime(8, 0), Qt::UTC), QTimeZone::utc()), c.streak)
            << qPrintable(c.today.toString(Qt::ISODate));
}

TEST(UsageHeatmap, FoldsWeeksOntoHoursWithLevelsAndLabel)
{
    const QTimeZone utc = QTimeZone::utc();
    const QDateTime end(QDate(2026, 3, 22), QTime(12, 0), Qt::UTC); // a Sunday
    UsageAggregator empty;
    const UsageHeatmap none = empty.heatmap(0, end, utc, aggPrices());
    ASSERT_EQ(none.cells.size(), 168);
    EXPECT_EQ(none.totalTokens, 0);
    EXPECT_FALSE(none.busiest);
    EXPECT_EQ(none.cell(6, 23)->day, 6);
    EXPECT_EQ(none.cell(6, 23)->hour, 23);
    for (const auto &pos : {std::pair{7, 0}, std::pair{0, 24}, std::pair{-1, 0}})
        EXPECT_FALSE(none.cell(pos.first, pos.second));

    // Monday 2026-03-16 09:15 holds the most; one session across two cells.
    UsageAggregator agg;
    agg.add(aggRecord("mon", QDateTime(QDate(2026, 3, 16), QTime(9, 15), Qt::UTC), 1000));
    agg.add(aggRecord("a", QDateTime(QDate(2026, 3, 17), QTime(4, 59), Qt::UTC), 1));
    agg.add(aggRecord("b", QDateTime(QDate(2026, 3, 17), QTime(5, 0), Qt::UTC), 251, AgentKind::codex, "s2",
                      "unpriced"));
    agg.add(aggRecord("out", QDateTime(QDate(2026, 3, 1), QTime(5, 0), Qt::UTC), 99999)); // before the week
    const UsageHeatmap map = agg.heatmap(1, end, utc, aggPrices());
    EXPECT_EQ(map.cell(0, 9)->tokens, 1000);
    EXPECT_EQ(map.cell(0, 9)->level, 4);
    EXPECT_EQ(map.cell(0, 9)->sessions, 1);
    EXPECT_DOUBLE_EQ(map.cell(0, 9)->cost, 0.003);
    EXPECT_EQ(map.cell(1, 4)->level, 1);
    EXPECT_EQ(map.cell(1, 5)->level, 2);
    EXPECT_EQ(map.cell(1, 5)->cost, 0);
    EXPECT_EQ(map.totalTokens, 1252);
    EXPECT_EQ(map.totalSessions, 2);
    EXPECT_EQ(map.busiest, QStringLiteral("Monday mornings"));

    // Equal sums: the label that sorts first wins.
    UsageAggregator tie;
    tie.add(aggRecord("m", QDateTime(QDate(2026, 3, 16), QTime(8, 0), Qt::UTC), 10));
    tie.add(aggRecord("f", QDateTime(QDate(2026, 3, 20), QTime(21, 59), Qt::UTC), 10));
    tie.add(aggRecord("n", QDateTime(QDate(2026, 3, 20), QTime(22, 0), Qt::UTC), 1));
    const UsageHeatmap tied = tie.heatmap(4, end, utc, aggPrices());
    EXPECT_EQ(tied.busiest, QStringLiteral("Friday evenings"));
    EXPECT_EQ(tied.cell(4, 22)->tokens, 1);
    EXPECT_EQ(tied, tie.heatmap(4, end, utc, aggPrices()));
}
