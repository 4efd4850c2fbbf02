#pragma once

#include "WembrelCore/agents/AgentKind.h"

#include <QDateTime>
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

    qint64 total() const { return input + output + cacheWrite5m + cacheWrite1h + cacheRead + reasoning; }
    friend bool operator==(const TokenUsage &, const TokenUsage &) = default;
};

// One usage event of a coding agent.
struct UsageRecord {
    QString id;
    AgentKind agent = AgentKind::claudeCode;
    QString model;
    QDateTime timestamp;
    QString sessionID;
    std::optional<QString> project;
    TokenUsage usage;
    friend bool operator==(const UsageRecord &, const UsageRecord &) = default;
};

// The totals of one range of usage.
struct UsageSummary {
    TokenUsage tokens;
    double cost = 0;
    qint64 unpricedTokens = 0;
    qint64 sessions = 0;
    friend bool operator==(const UsageSummary &, const UsageSummary &) = default;
};

} // namespace quendle
