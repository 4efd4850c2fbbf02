#pragma once

#include "WembrelCore/agents/AIProviderID.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

namespace quendle {

// One rolling usage-limit window of one agent.
struct UsageWindow {
    QString id;
    QString label;
    double usedPercent = 0;
    std::optional<QDateTime> resetsAt;
    std::optional<qint64> windowMinutes;
    QString source;
    QDateTime observedAt;
    friend bool operator==(const UsageWindow &, const UsageWindow &) = default;
};

// A Claude Code account a reading belongs to.
struct ClaudeAccount {
    QString key;
    std::optional<QString> label;
    friend bool operator==(const ClaudeAccount &, const ClaudeAccount &) = default;
};

namespace ClaudeAccounts {

// The account that is logged in, as read from the login file.
struct Identity {
    QString key;
    std::optional<QString> label;
    friend bool operator==(const Identity &, const Identity &) = default;
};

// Where a new record is to be stored.
struct Target {
    std::optional<QString> key;
    std::optional<QString> label;
    std::optional<QString> adopted;
    friend bool operator==(const Target &, const Target &) = default;
};

} // namespace ClaudeAccounts

// One provider's limits reading.
struct ProviderUsage {
    AIProviderID provider{};
    QList<UsageWindow> windows;
    std::optional<double> contextPercent;
    QDateTime observedAt;
    std::optional<ClaudeAccount> account;
    friend bool operator==(const ProviderUsage &, const ProviderUsage &) = default;
};

// Per-window memory of the limit alerts already given.
struct LimitAlertTracker {
    struct State {
        std::optional<QDateTime> resetsAt;
        QSet<int> fired;
        bool reachedFirst = false;
        friend bool operator==(const State &, const State &) = default;
    };

    enum class Level { warn = 0, high = 1, reached = 2 };
    struct Crossed {
        Level level = Level::warn;
        double percent = 0;
        friend bool operator==(const Crossed &, const Crossed &) = default;
    };
    struct Reset { friend bool operator==(const Reset &, const Reset &) = default; };
    using Alert = std::variant<Crossed, Reset>;

    QHash<QString, State> states;
    friend bool operator==(const LimitAlertTracker &, const LimitAlertTracker &) = default;
};

namespace NearLimit {

// The window the limit ear shows.
struct Pick {
    AIProviderID provider{};
    UsageWindow window;
    std::optional<ClaudeAccount> account;
    friend bool operator==(const Pick &, const Pick &) = default;
};

} // namespace NearLimit

namespace LimitIngest {

// One burn sample.
struct Sample {
    QString key;
    double percent = 0;
    QDateTime at;
    std::optional<QDateTime> resetsAt;
    friend bool operator==(const Sample &, const Sample &) = default;
};

// One alert to announce, with the window as read.
struct Fired {
    LimitAlertTracker::Alert alert;
    UsageWindow window;
    friend bool operator==(const Fired &, const Fired &) = default;
};

// The outcome of one reading.
struct Plan {
    QList<Fired> alerts;
    QList<Sample> samples;
    friend bool operator==(const Plan &, const Plan &) = default;
};

} // namespace LimitIngest

// The burn-rate estimator: samples per limit key.
struct BurnEstimator {
    // When the current pace fills the window, if it does before the reset.
    struct Estimate {
        struct FullAt {
            QDateTime at;
            friend bool operator==(const FullAt &, const FullAt &) = default;
        };
        struct Unknown { friend bool operator==(const Unknown &, const Unknown &) = default; };
        struct ResetsFirst { friend bool operator==(const ResetsFirst &, const ResetsFirst &) = default; };

        std::variant<FullAt, Unknown, ResetsFirst> value = Unknown{};
        friend bool operator==(const Estimate &, const Estimate &) = default;
    };

    QHash<QString, QList<LimitIngest::Sample>> series;
    friend bool operator==(const BurnEstimator &, const BurnEstimator &) = default;
};

} // namespace quendle
