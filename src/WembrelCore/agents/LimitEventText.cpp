#include "WembrelCore/agents/LimitEventText.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <cmath>

namespace quendle::LimitEventText {

namespace {

QString limitEventPercent(double percent)
{
    return QString::number(qint64(std::round(percent))) + QLatin1Char('%');
}

} // namespace

Brand brand(AIProviderID provider)
{
    return provider == AIProviderID::claudeCode ? Brand::claude : Brand::codex;
}

std::optional<QString> resetText(const UsageWindow &window, const QTimeZone &zone, bool uses24Hour)
{
    if (!window.resetsAt)
        return std::nullopt;
    return QStringLiteral("Resets ") + ClockFormat::time(*window.resetsAt, zone, uses24Hour);
}

Event crossed(AIProviderID provider, const UsageWindow &window, LimitAlertTracker::Level level, double percent,
              const std::optional<QString> &accountTitle, const QString &key, const QTimeZone &zone, bool uses24Hour)
{
    const QString p = limitEventPercent(percent);
    const QString name = providerTitle(provider);
    Event e;
    switch (level) {
    case LimitAlertTracker::Level::warn: e.kind = QStringLiteral("ai.limitWarn"); break;
    case LimitAlertTracker::Level::high: e.kind = QStringLiteral("ai.limitHigh"); break;
    case LimitAlertTracker::Level::reached: e.kind = QStringLiteral("ai.limitReached"); break;
    }
    e.title = level == LimitAlertTracker::Level::reached
                  ? name + QLatin1Char(' ') + window.label + QStringLiteral(" limit reached")
                  : name + QStringLiteral(" at ") + p + QStringLiteral(" of the ") + window.label + QStringLiteral(" limit");
    const auto resets = resetText(window, zone, uses24Hour);
    if (accountTitle && resets)
        e.body = *accountTitle + QStringLiteral(" \u00B7 ") + *resets;
    else if (accountTitle)
        e.body = accountTitle;
    else
        e.body = resets;
    e.left = EarContent::symbolText(QStringLiteral("gauge.with.needle"), p);
    e.right = resets ? EarContent::text(*resets) : EarContent::none();
    e.brand = brand(provider);
    e.key = key;
    return e;
}

Event reset(AIProviderID provider, const std::optional<QString> &label, const QString &key)
{
    Event e;
    e.kind = QStringLiteral("ai.limitReset");
    e.title = providerTitle(provider) + QLatin1Char(' ') + label.value_or(QStringLiteral("usage")) +
              QStringLiteral(" window reset");
    e.left = EarContent::symbolText(QStringLiteral("arrow.counterclockwise"), label.value_or(QStringLiteral("limit")));
    e.right = EarContent::text(QStringLiteral("reset"));
    e.brand = brand(provider);
    e.key = key;
    return e;
}

QString earDetail(AIProviderID provider, const UsageWindow &window, const BurnEstimator::Estimate &estimate,
                  const QTimeZone &zone, bool uses24Hour)
{
    QStringList parts{providerTitle(provider), window.label + QStringLiteral(" window")};
    if (const auto *full = std::get_if<BurnEstimator::Estimate::FullAt>(&estimate.value))
        parts << QStringLiteral("est. full ") + ClockFormat::time(full->at, zone, uses24Hour);
    else if (std::holds_alternative<BurnEstimator::Estimate::ResetsFirst>(estimate.value))
        parts << QStringLiteral("resets before the limit (est.)");
    return parts.join(QStringLiteral(" \u00B7 "));
}

Ear ear(const NearLimit::Pick &pick, const BurnEstimator::Estimate &estimate, const std::optional<QString> &accountTitle,
        const QTimeZone &zone, bool uses24Hour)
{
    const double percent = pick.window.usedPercent;
    Ear out;
    out.text = std::isfinite(percent) ? limitEventPercent(percent) : QStringLiteral("\u2014%");
    out.symbol = percent >= 90 ? QStringLiteral("gauge.with.dots.needle.100percent")
                               : QStringLiteral("gauge.with.dots.needle.67percent");
    out.right = pick.window.resetsAt
                    ? EarContent::text(QStringLiteral("\u21BA ") + ClockFormat::time(*pick.window.resetsAt, zone, uses24Hour))
                    : EarContent::none();
    out.detail = earDetail(pick.provider, pick.window, estimate, zone, uses24Hour);
    if (accountTitle)
        out.detail += QStringLiteral(" \u00B7 ") + *accountTitle;
    return out;
}

bool hasSeveralClaudeAccounts(const QList<ProviderUsage> &published)
{
    return std::count_if(published.cbegin(), published.cend(), [](const ProviderUsage &u) {
               return u.provider == AIProviderID::claudeCode;
           }) > 1;
}

std::optional<QString> accountTitle(const ProviderUsage &reading, const QList<ProviderUsage> &published,
                                    const QList<ProviderUsage> &claudes)
{
    if (!reading.account)
        return std::nullopt;
    if (!hasSeveralClaudeAccounts(published) && claudes.size() < 2)
        return std::nullopt;
    return reading.account->title();
}

PollStatus pollStatus(const std::optional<ClaudeOAuth::Status> &status, const QTimeZone &zone, bool uses24Hour)
{
    using K = ClaudeOAuth::Status::Kind;
    if (!status)
        return {QStringLiteral("Waiting for the first check"), false};
    switch (status->kind) {
    case K::ok:
        return {ClaudeOAuth::sourceLabel + QStringLiteral(" \u00B7 updated ") +
                    (status->usage ? ClockFormat::time(status->usage->observedAt, zone, uses24Hour) : QString()),
                true};
    case K::unavailable:
        if (status->code == 0)
            return {QStringLiteral("Anthropic couldn't be reached"), false};
        return {QStringLiteral("Anthropic answered HTTP ") + QString::number(status->code) +
                    QStringLiteral(" \u2014 the unofficial endpoint may have changed"),
                false};
    case K::noCredential: return {QStringLiteral("Claude Code isn't signed in on this ") + PlatformWords::computer, false};
    case K::declined:
        return {QStringLiteral("Keychain access was declined \u2014 turn this off and on to ask again"), false};
    case K::expired: return {QStringLiteral("Sign-in expired \u2014 open Claude Code to refresh it"), false};
    }
    return {};
}

} // namespace quendle::LimitEventText
