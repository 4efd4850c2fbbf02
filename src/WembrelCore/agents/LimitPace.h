#pragma once

#include "WembrelCore/agents/UsageLimits.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <utility>

// The sentences under a limit bar: reached, pace warnings, plenty left; footers and durations.
namespace quendle::LimitPace {

struct Line {
    QString text;
    bool warn = false;
    friend bool operator==(const Line &, const Line &) = default;
};

struct Other {
    QString label;
    double percent = 0;
};

QString duration(double seconds);
Line line(double percent, const std::optional<QDateTime> &resetsAt, const BurnEstimator::Estimate &estimate,
          const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());
QString footer(const std::optional<QDateTime> &resetsAt, const QList<Other> &others, const QDateTime &now,
               const QTimeZone &zone = QTimeZone::systemTimeZone());
std::optional<UsageWindow> primary(const QList<UsageWindow> &windows);

} // namespace quendle::LimitPace
