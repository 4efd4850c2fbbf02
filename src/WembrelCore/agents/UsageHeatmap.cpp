#include "WembrelCore/agents/UsageHeatmap.h"

#include "WembrelCore/agents/PriceTable.h"
#include "WembrelCore/agents/UsageAggregator.h"

#include <QHashFunctions>
#include <QMap>
#include <QTimeZone>

#include <algorithm>

namespace quendle {

namespace {

constexpr int kHeatmapCells = 7 * 24;

QString heatmapLabel(qint64 day, qint64 hour)
{
    static const char *const weekdays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
    const char *part = "nights";
    if (hour >= 5 && hour <= 11)
        part = "mornings";
    else if (hour >= 12 && hour <= 16)
        part = "afternoons";
    else if (hour >= 17 && hour <= 21)
        part = "evenings";
    return QLatin1StringView(weekdays[day]) + QLatin1Char(' ') + QLatin1StringView(part);
}

} // namespace

std::optional<UsageHeatmap::Cell> UsageHeatmap::cell(qint64 day, qint64 hour) const
{
    if (day < 0 || day > 6 || hour < 0 || hour > 23)
        return std::nullopt;
    const qsizetype at = qsizetype(day * 24 + hour);
    if (at >= cells.size())
        return std::nullopt;
    return cells.at(at);
}

size_t qHash(const UsageHeatmap::Cell &cell, size_t seed) noexcept
{
    // Zero costs of either sign are equal, so they hash alike.
    const double cost = cell.cost == 0 ? 0.0 : cell.cost;
    return qHashMulti(seed, cell.day, cell.hour, cell.tokens, cell.sessions, cost, cell.level);
}

std::optional<int> heatmapIndex(const QDateTime &instant, const QTimeZone &calendar)
{
    if (!instant.isValid())
        return std::nullopt;
    const QDateTime local = instant.toTimeZone(calendar);
    if (!local.isValid())
        return std::nullopt;
    const int day = local.date().dayOfWeek() - 1; // Qt counts Monday as 1
    return day * 24 + local.time().hour();
}

UsageHeatmap UsageAggregator::heatmap(int weeks, const QDateTime &endingAt, const QTimeZone &calendar,
                                      const PriceTable &prices) const
{
    const int span = std::max(weeks, 1);
    UsageHeatmap out;
    out.cells.reserve(kHeatmapCells);
    for (int d = 0; d < 7; ++d) {
        for (int h = 0; h < 24; ++h)
            out.cells.append(UsageHeatmap::Cell{d, h, 0, 0, 0, 0});
    }
    QList<QSet<quint64>> cellSessions(kHeatmapCells);
    QSet<quint64> periodSessions;
    PriceMemo memo(prices);

    QDateTime start = endingAt.toTimeZone(calendar).addDays(-7 * qint64(span));
    if (!start.isValid())
        start = endingAt;

    auto place = [&](int at, const TokenUsage &usage, const QString &model) {
        const qint64 tokens = usage.total();
        out.cells[at].tokens += tokens;
        out.totalTokens += tokens;
        if (const auto cost = memo.cost(usage, model)) {
            out.cells[at].cost += *cost;
            out.totalCost += *cost;
        }
    };
    auto sessionKey = [](AgentKind agent, quint32 session) { return (quint64(agent) << 32) | session; };

    walkSlots(
        start, endingAt,
        [&](qint64 slot, const Bucket &bucket) {
            const auto at = heatmapIndex(slotStart(slot), calendar);
            if (!at)
                return;
            for (auto a = bucket.usage.cbegin(); a != bucket.usage.cend(); ++a) {
                for (auto m = a->cbegin(); m != a->cend(); ++m)
                    place(*at, m.value(), names.value(qsizetype(m.key())));
            }
            for (auto s = bucket.sessions.cbegin(); s != bucket.sessions.cend(); ++s) {
                for (const quint32 session : s.value()) {
                    cellSessions[*at].insert(sessionKey(s.key(), session));
                    periodSessions.insert(sessionKey(s.key(), session));
                }
            }
        },
        [&](const UsageRecord &record) {
            const auto at = heatmapIndex(record.timestamp, calendar);
            if (!at)
                return;
            place(*at, record.usage, record.model);
            const quint32 session = nameIndex.value(record.sessionID);
            cellSessions[*at].insert(sessionKey(record.agent, session));
            periodSessions.insert(sessionKey(record.agent, session));
        });

    qint64 maximum = 0;
    for (const UsageHeatmap::Cell &c : out.cells)
        maximum = std::max(maximum, c.tokens);
    QMap<QString, qint64> byLabel;
    for (int i = 0; i < kHeatmapCells; ++i) {
        UsageHeatmap::Cell &c = out.cells[i];
        c.sessions = cellSessions[i].size();
        if (maximum > 0 && c.tokens > 0) {
            const __int128 scaled = __int128(c.tokens) * 4;
            const qint64 level = qint64((scaled + maximum - 1) / maximum);
            c.level = std::clamp<qint64>(level, 1, 4);
        }
        if (c.tokens > 0)
            byLabel[heatmapLabel(c.day, c.hour)] += c.tokens;
    }
    // QMap walks labels in ascending order, so the first of equal sums wins.
    qint64 best = 0;
    for (auto it = byLabel.cbegin(); it != byLabel.cend(); ++it) {
        if (!out.busiest || it.value() > best) {
            out.busiest = it.key();
            best = it.value();
        }
    }
    out.totalSessions = periodSessions.size();
    return out;
}

} // namespace quendle
