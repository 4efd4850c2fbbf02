#pragma once

#include "WembrelCore/agents/AIProviderID.h"
#include "WembrelCore/agents/TokenUsage.h"
#include "WembrelCore/agents/UsageLimits.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Reads a Codex session log line by line into usage records and the latest
// usage-limit windows, with a small per-file state the caller keeps.
namespace quendle::CodexParser {

struct Totals {
    qint64 input = 0;
    qint64 cached = 0;
    qint64 output = 0;
    qint64 reasoning = 0;
    friend bool operator==(const Totals &, const Totals &) = default;
};

// One stored rate-limit window of a Codex transcript.
struct StoredWindow {
    QString id;
    double p = 0;
    std::optional<double> r;
    std::optional<int> m;
    friend bool operator==(const StoredWindow &, const StoredWindow &) = default;
};

// Per-file parser state, owned by the caller.
struct State {
    std::optional<QString> sessionID;
    std::optional<QString> cwd;
    std::optional<QString> model;
    Totals last;
    QList<StoredWindow> limits;
    std::optional<QDateTime> limitsAt;

    std::optional<ProviderUsage> rateLimits(AIProviderID provider) const;

    QJsonObject toJson() const;
    static std::optional<State> fromJson(const QJsonObject &object);

    friend bool operator==(const State &, const State &) = default;
};

std::optional<UsageRecord> parse(QByteArrayView data, State &state);
std::optional<UsageRecord> parse(QStringView line, State &state);

} // namespace quendle::CodexParser
