#pragma once

#include "WembrelCore/agents/AIProviderID.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

namespace quendle {

// The display title of a provider ("Claude Code", "Gemini CLI", ...).
QString providerTitle(AIProviderID provider);

// Whether a window's numbers can still be shown as current.
struct WindowFreshness {
    enum class Kind { stale, fresh, resetWaiting };
    Kind kind = Kind::fresh;
    // The observation time of a stale window.
    QDateTime asOf;
    friend bool operator==(const WindowFreshness &, const WindowFreshness &) = default;
};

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

    // "7 d", "5 h" or "90 min" for a length in minutes.
    static QString labelFor(qint64 minutes);
    WindowFreshness freshness(const QDateTime &now, double staleAfter) const;
};

// A Claude Code account a reading belongs to.
struct ClaudeAccount {
    QString key;
    std::optional<QString> label;
    friend bool operator==(const ClaudeAccount &, const ClaudeAccount &) = default;

    static QString thisMacLabel();
    static QString otherLabel();
    QString title() const;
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

    // "codex", "claudeCode", "claudeCode.<account key>".
    QString rowID() const;
    // Without the windows whose reset time has come.
    ProviderUsage current(const QDateTime &now) const;
    // Only the fresh windows.
    ProviderUsage actionable(const QDateTime &now, double staleAfter) const;
};

namespace LimitWindowText {
// What shows under a bar instead of a pace sentence; none for a fresh window.
std::optional<QString> status(const WindowFreshness &freshness);
} // namespace LimitWindowText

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

    struct Expired {
        QString key;
        friend bool operator==(const Expired &, const Expired &) = default;
    };

    QHash<QString, State> states;
    friend bool operator==(const LimitAlertTracker &, const LimitAlertTracker &) = default;

    // Alerts due for this reading of the window (a reset first, then at most one crossing).
    QList<Alert> update(const QString &key, double percent, const std::optional<QDateTime> &resetsAt,
                        const QList<qint64> &thresholds, bool alertOnReset, const std::optional<QDateTime> &now);
    // Forgets the windows whose reset time has come; the alerted ones, by key, when reset alerts are on.
    QList<Expired> expire(const QDateTime &now, bool alertOnReset);
    std::optional<QDateTime> nextReset() const;

    // {"states": {key: {"resetsAt", "fired", "reachedFirst"}}}, dates since 2001.
    QByteArray toJson() const;
    static std::optional<LimitAlertTracker> fromJson(const QByteArray &bytes);
};

namespace NearLimit {

// The window the limit ear shows.
struct Pick {
    AIProviderID provider{};
    UsageWindow window;
    std::optional<ClaudeAccount> account;
    friend bool operator==(const Pick &, const Pick &) = default;
    QString id() const;
};

inline constexpr double margin = 5;

// The window the limit ear shows, held against one that is only slightly fuller.
std::optional<Pick> pick(const QList<ProviderUsage> &readings, double earAt, const QDateTime &now, double staleAfter,
                         const std::optional<Pick> &previous);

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

// The limit key: provider, the account key when there is one, and the window id, joined by ".".
QString key(const ProviderUsage &reading, const UsageWindow &window);
// Burn samples and due alerts for the fresh windows of one reading; the tracker is updated in place.
Plan plan(const ProviderUsage &reading, const QDateTime &now, double staleAfter, LimitAlertTracker &tracker,
          const QList<qint64> &thresholds, bool alertOnReset);
// The next moment the limit picture changes by itself (a reset, a reading turning stale or fresh).
std::optional<QDateTime> nextWake(const QList<UsageWindow> &windows, const std::optional<QDateTime> &trackerNextReset,
                                  const QDateTime &now, double staleAfter);
std::optional<QString> label(const QString &key, const QList<ProviderUsage> &readings);

} // namespace LimitIngest

// The burn-rate estimator: recent samples per limit key, and a straight-line projection.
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
    struct Sample {
        QDateTime at;
        double p = 0;
        friend bool operator==(const Sample &, const Sample &) = default;
    };
    struct Series {
        std::optional<QDateTime> resetsAt;
        QList<Sample> samples;
        friend bool operator==(const Series &, const Series &) = default;
    };

    static constexpr int cap = 64;
    static constexpr double horizon = 1800;
    static constexpr double minSpan = 300;

    QHash<QString, Series> series;
    friend bool operator==(const BurnEstimator &, const BurnEstimator &) = default;

    void record(const QString &key, double percent, const QDateTime &at, const std::optional<QDateTime> &resetsAt);
    int sampleCount(const QString &key) const;
    Estimate estimate(const QString &key, const QDateTime &now) const;
    void remove(const QString &key);
};

} // namespace quendle
