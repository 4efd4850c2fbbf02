#include "WembrelCore/agents/UsageAggregator.h"

#include "WembrelCore/agents/PriceTable.h"
#include "WembrelCore/foundation/ReferenceDate.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendle {

namespace {

constexpr qint64 kAggEpochUnixMs = 978307200000LL; // 2001-01-01T00:00:00Z
constexpr qint64 kAggSlotMs = UsageAggregator::slotSeconds * 1000;

qint32 aggSaturate(qint64 v)
{
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint64 aggFloorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Milliseconds since 1970 of a stored time: the instant that was added.
qint64 aggStoredMs(double seconds)
{
    return kAggEpochUnixMs + qint64(std::llround(seconds * 1000.0));
}

qint64 aggSlotOfMs(qint64 ms)
{
    return aggFloorDiv(ms, kAggSlotMs);
}

// A session key without building its text: one session index per agent.
quint64 aggSessionKey(AgentKind agent, quint32 session)
{
    return (quint64(agent) << 32) | session;
}

QDate aggLocalDate(qint64 ms, const QTimeZone &zone)
{
    return QDateTime::fromMSecsSinceEpoch(ms, zone).date();
}

} // namespace

TokenUsage UsageAggregator::Stored::usage() const
{
    return TokenUsage{input, output, cacheWrite5m, cacheWrite1h, cacheRead, reasoning};
}

void UsageAggregator::Bucket::apply(quint64 key, const Stored &entry, int sign)
{
    TokenUsage &sum = usage[entry.agent][entry.model];
    sum.input += qint64(sign) * entry.input;
    sum.output += qint64(sign) * entry.output;
    sum.cacheWrite5m += qint64(sign) * entry.cacheWrite5m;
    sum.cacheWrite1h += qint64(sign) * entry.cacheWrite1h;
    sum.cacheRead += qint64(sign) * entry.cacheRead;
    sum.reasoning += qint64(sign) * entry.reasoning;
    if (sign < 0) {
        ids.removeOne(key);
        return;
    }
    sessions[entry.agent].insert(entry.session);
    ids.append(key);
}

quint64 UsageAggregator::recordKey(const QString &id)
{
    const QByteArray utf8 = id.toUtf8();
    if (utf8.size() == 17 && utf8[0] == '#') {
        quint64 key = 0;
        bool hex = true;
        for (int i = 1; i < 17 && hex; ++i) {
            const char c = utf8[i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                hex = false, digit = 0;
            key = (key << 4) | quint64(digit);
        }
        if (hex)
            return key;
    }
    quint64 hash = 14695981039346656037ULL;
    for (const char c : utf8) {
        hash ^= quint64(uchar(c));
        hash *= 1099511628211ULL;
    }
    return hash;
}

qint64 UsageAggregator::slotOf(const QDateTime &instant)
{
    return aggSlotOfMs(instant.toMSecsSinceEpoch());
}

QDateTime UsageAggregator::slotStart(qint64 slot)
{
    return QDateTime::fromMSecsSinceEpoch(slot * kAggSlotMs, Qt::UTC);
}

quint32 UsageAggregator::intern(const QString &text)
{
    const auto it = nameIndex.constFind(text);
    if (it != nameIndex.constEnd())
        return *it;
    const quint32 index = quint32(names.size());
    names.append(text);
    nameIndex.insert(text, index);
    return index;
}

bool UsageAggregator::add(const UsageRecord &record)
{
    // A time the slots cannot place is refused rather than filed anywhere.
    if (!record.timestamp.isValid())
        return false;
    // The last index stands for "no project"; a full table takes nothing more.
    if (names.size() >= qsizetype(Stored::noProject) - 3)
        return false;
    const quint64 key = recordKey(record.id);
    const auto existing = byID.constFind(key);
    if (existing != byID.constEnd()) {
        if (record.agent != AgentKind::claudeCode)
            return false;
        if (existing->usage().total() >= record.usage.total())
            return false;
        const auto old = buckets.find(aggSlotOfMs(aggStoredMs(existing->timestamp)));
        if (old != buckets.end())
            old->apply(key, *existing, -1);
    }
    Stored s;
    s.timestamp = ReferenceDate::secondsSinceEpoch(record.timestamp);
    s.input = aggSaturate(record.usage.input);
    s.output = aggSaturate(record.usage.output);
    s.cacheWrite5m = aggSaturate(record.usage.cacheWrite5m);
    s.cacheWrite1h = aggSaturate(record.usage.cacheWrite1h);
    s.cacheRead = aggSaturate(record.usage.cacheRead);
    s.reasoning = aggSaturate(record.usage.reasoning);
    s.model = intern(record.model);
    s.session = intern(record.sessionID);
    s.project = record.project ? intern(*record.project) : Stored::noProject;
    s.agent = record.agent;
    byID.insert(key, s);
    buckets[slotOf(record.timestamp)].apply(key, s, +1);
    return true;
}

void UsageAggregator::prune(const QDateTime &before)
{
    const qint64 cutoffMs = before.toMSecsSinceEpoch();
    for (auto it = byID.begin(); it != byID.end();) {
        if (aggStoredMs(it->timestamp) < cutoffMs)
            it = byID.erase(it);
        else
            ++it;
    }
    const qint64 cutoffSlot = aggSlotOfMs(cutoffMs);
    for (auto it = buckets.begin(); it != buckets.end();) {
        if (it.key() < cutoffSlot)
            it = buckets.erase(it);
        else
            ++it;
    }
    if (cutoffSlot * kAggSlotMs >= cutoffMs)
        return;
    const auto old = buckets.constFind(cutoffSlot);
    if (old == buckets.constEnd())
        return;
    // Every entry of the slot is listed in its bucket, so its ids are enough to rebuild it.
    Bucket rebuilt;
    for (const quint64 key : old->ids) {
        const auto entry = byID.constFind(key);
        if (entry != byID.constEnd() && aggSlotOfMs(aggStoredMs(entry->timestamp)) == cutoffSlot)
            rebuilt.apply(key, *entry, +1);
    }
    if (rebuilt.ids.isEmpty())
        buckets.remove(cutoffSlot);
    else
        buckets.insert(cutoffSlot, rebuilt);
}

UsageRecord UsageAggregator::expand(quint64 key, const Stored &entry) const
{
    UsageRecord r;
    r.id = QLatin1Char('#') + QStringLiteral("%1").arg(key, 16, 16, QLatin1Char('0'));
    r.agent = entry.agent;
    r.model = names.value(qsizetype(entry.model));
    r.timestamp = QDateTime::fromMSecsSinceEpoch(aggStoredMs(entry.timestamp), Qt::UTC);
    r.sessionID = names.value(qsizetype(entry.session));
    if (entry.project != Stored::noProject)
        r.project = names.value(qsizetype(entry.project));
    r.usage = entry.usage();
    return r;
}

QList<UsageRecord> UsageAggregator::allRecords() const
{
    QList<UsageRecord> out;
    out.reserve(byID.size());
    for (auto it = byID.cbegin(); it != byID.cend(); ++it)
        out.append(expand(it.key(), it.value()));
    return out;
}

bool UsageAggregator::forEachRecord(const std::function<bool(const UsageRecord &)> &body) const
{
    for (auto it = byID.cbegin(); it != byID.cend(); ++it) {
        if (!body(expand(it.key(), it.value())))
            return false;
    }
    return true;
}

void UsageAggregator::reserveCapacity(qint64 entries)
{
    if (entries > 0)
        byID.reserve(qsizetype(std::min<qint64>(entries, std::numeric_limits<int>::max())));
}

namespace {

// The walk with edge entries left compact; the queries need no expanded record.
template <typename OnSlot, typename OnEntry>
void aggWalk(const UsageAggregator &agg, qint64 startMs, qint64 endMs, OnSlot &&onSlot, OnEntry &&onEntry)
{
    if (startMs >= endMs)
        return;
    const qint64 first = aggSlotOfMs(startMs);
    // One microsecond before a millisecond end: a boundary end stays out of the slot it opens.
    const qint64 last = endMs % kAggSlotMs == 0 ? aggSlotOfMs(endMs) - 1 : aggSlotOfMs(endMs);
    if (last < first)
        return;
    auto visit = [&](qint64 slot, const UsageAggregator::Bucket &bucket) {
        const qint64 slotStartMs = slot * kAggSlotMs;
        if (slotStartMs >= startMs && slotStartMs + kAggSlotMs <= endMs) {
            onSlot(slot, bucket);
            return;
        }
        for (const quint64 key : bucket.ids) {
            const auto entry = agg.byID.constFind(key);
            if (entry == agg.byID.constEnd())
                continue;
            const qint64 ms = aggStoredMs(entry->timestamp);
            if (ms >= startMs && ms < endMs)
                onEntry(key, *entry);
        }
    };
    const quint64 span = quint64(last - first) + 1;
    if (quint64(agg.buckets.size()) < span) {
        QList<qint64> slotList;
        for (auto it = agg.buckets.cbegin(); it != agg.buckets.cend(); ++it) {
            if (it.key() >= first && it.key() <= last)
                slotList.append(it.key());
        }
        std::sort(slotList.begin(), slotList.end());
        for (const qint64 slot : std::as_const(slotList))
            visit(slot, agg.buckets.find(slot).value());
        return;
    }
    for (qint64 slot = first; slot <= last; ++slot) {
        const auto it = agg.buckets.constFind(slot);
        if (it != agg.buckets.constEnd())
            visit(slot, *it);
    }
}

} // namespace

void UsageAggregator::walkSlots(const QDateTime &start, const QDateTime &end, const SlotHandler &onSlot,
                                const RecordHandler &onRecord) const
{
    aggWalk(*this, start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch(), onSlot,
            [&](quint64 key, const Stored &entry) { onRecord(expand(key, entry)); });
}

PriceMemo::PriceMemo(const PriceTable &table)
    : m_table(table)
{
}

std::optional<double> PriceMemo::cost(const TokenUsage &usage, const QString &model)
{
    auto it = m_memo.constFind(model);
    if (it == m_memo.constEnd())
        it = m_memo.insert(model, m_table.price(model));
    if (!*it)
        return std::nullopt;
    return (*it)->cost(usage);
}

UsageSummary UsageAggregator::summary(const QDateTime &from, const QDateTime &to, std::optional<AgentKind> agent,
                                      const PriceTable &prices) const
{
    UsageSummary out;
    QSet<quint64> sessionKeys;
    PriceMemo memo(prices);
    auto addUsage = [&](const TokenUsage &usage, quint32 model) {
        out.tokens += usage;
        if (const auto cost = memo.cost(usage, names.value(qsizetype(model))))
            out.cost += *cost;
        else
            out.unpricedTokens += usage.total();
    };
    aggWalk(
        *this, from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch(),
        [&](qint64, const Bucket &bucket) {
            for (auto a = bucket.usage.cbegin(); a != bucket.usage.cend(); ++a) {
                if (agent && a.key() != *agent)
                    continue;
                for (auto m = a->cbegin(); m != a->cend(); ++m)
                    addUsage(m.value(), m.key());
            }
            for (auto s = bucket.sessions.cbegin(); s != bucket.sessions.cend(); ++s) {
                if (agent && s.key() != *agent)
                    continue;
                for (const quint32 session : s.value())
                    sessionKeys.insert(aggSessionKey(s.key(), session));
            }
        },
        [&](quint64, const Stored &entry) {
            if (agent && entry.agent != *agent)
                return;
            addUsage(entry.usage(), entry.model);
            sessionKeys.insert(aggSessionKey(entry.agent, entry.session));
        });
    out.sessions = sessionKeys.size();
    return out;
}

QList<DailyUsage> UsageAggregator::daily(int days, const QDateTime &endingAt, const QTimeZone &calendar,
                                         const PriceTable &prices) const
{
    if (days < 1 || !endingAt.isValid())
        return {};
    const QDate today = endingAt.toTimeZone(calendar).date();
    QList<DailyUsage> out;
    QHash<QDate, qsizetype> position;
    for (int offset = 1 - days; offset <= 0; ++offset) {
        const QDate date = today.addDays(offset);
        const QDateTime start = date.startOfDay(calendar);
        if (!date.isValid() || !start.isValid() || position.contains(date))
            continue;
        position.insert(date, out.size());
        out.append(DailyUsage{start.toUTC(), 0, 0});
    }
    const QDateTime end = today.addDays(1).startOfDay(calendar);
    if (out.isEmpty() || !end.isValid())
        return {};
    PriceMemo memo(prices);
    auto entryFor = [&](qint64 ms) -> DailyUsage * {
        const auto it = position.constFind(aggLocalDate(ms, calendar));
        return it == position.constEnd() ? nullptr : &out[*it];
    };
    auto addUsage = [&](DailyUsage &day, const TokenUsage &usage, quint32 model) {
        day.tokens += usage.total();
        if (const auto cost = memo.cost(usage, names.value(qsizetype(model))))
            day.cost += *cost;
    };
    aggWalk(
        *this, out.first().day.toMSecsSinceEpoch(), end.toMSecsSinceEpoch(),
        [&](qint64 slot, const Bucket &bucket) {
            DailyUsage *day = entryFor(slot * kAggSlotMs);
            if (!day)
                return;
            for (const auto &models : bucket.usage) {
                for (auto m = models.cbegin(); m != models.cend(); ++m)
                    addUsage(*day, m.value(), m.key());
            }
        },
        [&](quint64, const Stored &entry) {
            if (DailyUsage *day = entryFor(aggStoredMs(entry.timestamp)))
                addUsage(*day, entry.usage(), entry.model);
        });
    return out;
}

int UsageAggregator::streak(const QDateTime &endingAt, const QTimeZone &calendar) const
{
    if (!endingAt.isValid())
        return 0;
    QSet<QDate> active;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
        if (!it->ids.isEmpty())
            active.insert(aggLocalDate(it.key() * kAggSlotMs, calendar));
    }
    QDate day = endingAt.toTimeZone(calendar).date();
    if (!active.contains(day)) {
        day = day.addDays(-1);
        if (!day.isValid() || !active.contains(day))
            return 0;
    }
    int count = 0;
    while (day.isValid() && active.contains(day)) {
        ++count;
        day = day.addDays(-1);
    }
    return count;
}

} // namespace quendle
