#pragma once

#include "WembrelCore/agents/AgentKind.h"
#include "WembrelCore/agents/TokenUsage.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTimeZone;

namespace quendle {

struct ModelPrice;
struct PriceTable;
struct UsageHeatmap;

// The compact store of every indexed usage record, with token sums per 15-minute slot.
struct UsageAggregator {
    // One record in compact form; names are indexes into `names`.
    struct Stored {
        static constexpr quint32 noProject = 0xFFFFFFFFu;
        double timestamp = 0; // seconds since 2001-01-01 UTC
        qint32 input = 0;
        qint32 output = 0;
        qint32 cacheWrite5m = 0;
        qint32 cacheWrite1h = 0;
        qint32 cacheRead = 0;
        qint32 reasoning = 0;
        quint32 model = 0;
        quint32 session = 0;
        quint32 project = noProject;
        AgentKind agent = AgentKind::claudeCode;

        TokenUsage usage() const;
        friend bool operator==(const Stored &, const Stored &) = default;
    };

    // The running sums of one slot. Models and sessions are held by their
    // index in `names`: one name has one index, so the sets and maps keyed by
    // index are those keyed by the text.
    struct Bucket {
        QMap<AgentKind, QHash<quint32, TokenUsage>> usage;
        QMap<AgentKind, QSet<quint32>> sessions;
        QList<quint64> ids;

        void apply(quint64 key, const Stored &entry, int sign);
        friend bool operator==(const Bucket &, const Bucket &) = default;
    };

    QHash<quint64, Stored> byID;
    QHash<qint64, Bucket> buckets;
    QStringList names;
    QHash<QString, quint32> nameIndex;

    static constexpr qint64 slotSeconds = 900;

    qint64 count() const { return byID.size(); }
    // False when the record was refused as a duplicate (or has no usable time).
    bool add(const UsageRecord &record);
    void prune(const QDateTime &before);
    QList<UsageRecord> allRecords() const;
    // The body may stop the walk by returning false; the walk then returns false.
    bool forEachRecord(const std::function<bool(const UsageRecord &)> &body) const;
    void reserveCapacity(qint64 entries);

    UsageRecord expand(quint64 key, const Stored &entry) const;

    using SlotHandler = std::function<void(qint64 slot, const Bucket &bucket)>;
    using RecordHandler = std::function<void(const UsageRecord &record)>;
    // Whole slots of [start, end) go to the slot handler, records of edge slots one by one.
    void walkSlots(const QDateTime &start, const QDateTime &end, const SlotHandler &onSlot,
                   const RecordHandler &onRecord) const;

    UsageSummary summary(const QDateTime &from, const QDateTime &to, std::optional<AgentKind> agent,
                         const PriceTable &prices) const;
    QList<DailyUsage> daily(int days, const QDateTime &endingAt, const QTimeZone &calendar,
                            const PriceTable &prices) const;
    int streak(const QDateTime &endingAt, const QTimeZone &calendar) const;
    UsageHeatmap heatmap(int weeks, const QDateTime &endingAt, const QTimeZone &calendar,
                         const PriceTable &prices) const;

    static quint64 recordKey(const QString &id);
    static qint64 slotOf(const QDateTime &instant);
    static QDateTime slotStart(qint64 slot);

    friend bool operator==(const UsageAggregator &, const UsageAggregator &) = default;

private:
    quint32 intern(const QString &text);
};

// The price lookups of one query, misses included.
class PriceMemo
{
public:
    explicit PriceMemo(const PriceTable &table);
    std::optional<double> cost(const TokenUsage &usage, const QString &model);

private:
    const PriceTable &m_table;
    QHash<QString, std::optional<ModelPrice>> m_memo;
};

} // namespace quendle
