#pragma once

#include "WembrelCore/agents/ClaudeOAuth.h"
#include "WembrelCore/agents/UsageLimits.h"
#include "WembrelCore/design/Brand.h"
#include "WembrelCore/ears/EarContent.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// What the usage-limits model tells the user: limit and reset events, the
// limit ear, and the account poll's status line. Pure; clock and zone come in.
namespace quendle::LimitEventText {

struct Event {
    QString kind;
    QString title;
    std::optional<QString> body;
    EarContent left;
    EarContent right;
    Brand brand = Brand::claude;
    QString key;
    friend bool operator==(const Event &, const Event &) = default;
};

struct Ear {
    QString text;   // "82%"
    QString symbol; // gauge symbol
    EarContent right;
    QString detail;
    friend bool operator==(const Ear &, const Ear &) = default;
};

Brand brand(AIProviderID provider);
// "Resets 14:05", when the window has a reset time.
std::optional<QString> resetText(const UsageWindow &window, const QTimeZone &zone, bool uses24Hour);
Event crossed(AIProviderID provider, const UsageWindow &window, LimitAlertTracker::Level level, double percent,
              const std::optional<QString> &accountTitle, const QString &key, const QTimeZone &zone, bool uses24Hour);
Event reset(AIProviderID provider, const std::optional<QString> &label, const QString &key);
// The hover text of the limit ear: provider, window, and the estimate when there is one.
QString earDetail(AIProviderID provider, const UsageWindow &window, const BurnEstimator::Estimate &estimate,
                  const QTimeZone &zone, bool uses24Hour);
Ear ear(const NearLimit::Pick &pick, const BurnEstimator::Estimate &estimate, const std::optional<QString> &accountTitle,
        const QTimeZone &zone, bool uses24Hour);
// The account shown beside a reading only when several Claude readings are about.
std::optional<QString> accountTitle(const ProviderUsage &reading, const QList<ProviderUsage> &published,
                                    const QList<ProviderUsage> &claudes);
bool hasSeveralClaudeAccounts(const QList<ProviderUsage> &published);

// The settings page's line for the last account poll, and whether it reads as good news.
struct PollStatus {
    QString text;
    bool ok = false;
    friend bool operator==(const PollStatus &, const PollStatus &) = default;
};
PollStatus pollStatus(const std::optional<ClaudeOAuth::Status> &status, const QTimeZone &zone, bool uses24Hour);

} // namespace quendle::LimitEventText
