#pragma once

#include "WembrelCore/agents/AgentKind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// The six token counts of one model reply.
struct TokenUsage {
    qint64 input = 0;
    qint64 output = 0;
    qint64 cacheWrite5m = 0;
    qint64 cacheWrite1h = 0;
    qint64 cacheRead = 0;
    qint64 reasoning = 0;

    // Sums saturate at the 64-bit limits instead of wrapping.
    qint64 total() const;
    TokenUsage &operator+=(const TokenUsage &other);
    friend TokenUsage operator+(TokenUsage a, const TokenUsage &b) { return a += b; }

    QJsonObject toJson() const;
    // All six keys are required.
    static std::optional<TokenUsage> fromJson(const QJsonObject &object);

    friend bool operator==(const TokenUsage &, const TokenUsage &) = default;
};

size_t qHash(const TokenUsage &usage, size_t seed = 0) noexcept;

// One usage event of a coding agent.
struct UsageRecord {
    QString id;
    AgentKind agent = AgentKind::claudeCode;
    QString model;
    QDateTime timestamp;
    QString sessionID;
    std::optional<QString> project;
    TokenUsage usage;

    // "timestamp" is seconds since 2001-01-01 UTC; "project" is left out when absent.
    QJsonObject toJson() const;
    static std::optional<UsageRecord> fromJson(const QJsonObject &object);

    friend bool operator==(const UsageRecord &, const UsageRecord &) = default;
};

// The records file's line form, read and written without a DOM: the index
// holds months of records and is loaded at every start.
namespace UsageRecordLine {

// Appends the record's compact JSON object (no line feed).
void append(QByteArray &out, const UsageRecord &record);
// Decodes one line; none when it is not a whole, well-typed record.
std::optional<UsageRecord> decode(QByteArrayView line);

} // namespace UsageRecordLine

// The totals of one range of usage.
struct UsageSummary {
    TokenUsage tokens;
    double cost = 0;
    qint64 unpricedTokens = 0;
    qint64 sessions = 0;
    friend bool operator==(const UsageSummary &, const UsageSummary &) = default;
};

// The totals of one calendar day.
struct DailyUsage {
    QDateTime day;
    qint64 tokens = 0;
    double cost = 0;
    friend bool operator==(const DailyUsage &, const DailyUsage &) = default;
};

} // namespace quendle
