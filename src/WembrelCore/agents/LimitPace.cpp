#include "WembrelCore/agents/LimitPace.h"

#include "WembrelCore/agents/ResetText.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <algorithm>
#include <cmath>

namespace quendle::LimitPace {

namespace {

// Halves away from zero, and never past what an int holds (an infinite input has no real text).
long long paceRound(double value)
{
    if (std::isnan(value))
        return 0;
    return std::llround(std::clamp(value, -1e15, 1e15));
}

} // namespace

QString duration(double seconds)
{
    if (!(seconds > 0))
        seconds = 0;
    const long long minutes = paceRound(seconds / 60.0);
    if (minutes < 60)
        return QString::number(std::max(minutes, 1LL)) + QStringLiteral(" min");
    return QString::number(minutes / 60) + QStringLiteral(" h ") + QString::asprintf("%02lld", minutes % 60)
        + QStringLiteral(" min");
}

Line line(double percent, const std::optional<QDateTime> &resetsAt, const BurnEstimator::Estimate &estimate,
          const QDateTime &now, const QTimeZone &zone)
{
    if (percent >= 100) {
        if (!resetsAt)
            return {QStringLiteral("Limit reached"), true};
        return {QStringLiteral("Limit reached \u2014 resets in ") + duration(double(now.msecsTo(*resetsAt)) / 1000.0), true};
    }
    if (std::holds_alternative<BurnEstimator::Estimate::Unknown>(estimate.value)) {
        const long long left = std::max(0LL, paceRound(100.0 - percent));
        return {QString::number(left) + QStringLiteral("% left \u2014 the pace shows while you work"), false};
    }
    if (std::holds_alternative<BurnEstimator::Estimate::ResetsFirst>(estimate.value))
        return {QStringLiteral("Plenty left at this pace"), false};
    const QDateTime full = std::get<BurnEstimator::Estimate::FullAt>(estimate.value).at;
    if (resetsAt && !(full < *resetsAt))
        return {QStringLiteral("Plenty left at this pace"), false};
    return {QStringLiteral("At this pace, full at ") + ClockFormat::time(full, zone, ClockFormat::systemUses24Hour())
                + QStringLiteral(" \u2014 in ") + duration(double(now.msecsTo(full)) / 1000.0),
            true};
}

QString footer(const std::optional<QDateTime> &resetsAt, const QList<Other> &others, const QDateTime &now,
               const QTimeZone &zone)
{
    QStringList parts;
    if (resetsAt)
        parts.append(QStringLiteral("Resets ") + ResetText::describe(*resetsAt, now, zone));
    for (const Other &other : others)
        parts.append(other.label + QLatin1Char(' ') + QString::number(paceRound(other.percent)) + QLatin1Char('%'));
    return parts.join(QStringLiteral(" \u00B7 "));
}

std::optional<UsageWindow> primary(const QList<UsageWindow> &windows)
{
    const UsageWindow *best = nullptr;
    for (const UsageWindow &w : windows) {
        if (!best)
            best = &w;
        else if (w.windowMinutes && (!best->windowMinutes || *w.windowMinutes < *best->windowMinutes))
            best = &w;
    }
    return best ? std::optional<UsageWindow>(*best) : std::nullopt;
}

} // namespace quendle::LimitPace
