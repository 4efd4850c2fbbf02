#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// How old a reading is: "just now", "5 m ago", "2 h ago", "3 d ago".
namespace AgeText {
QString describe(const QDateTime &time, const QDateTime &now);
} // namespace AgeText

// Today against the average of up to seven earlier days: "+10 % vs 7-day avg".
namespace UsageComparison {
std::optional<QString> vsAverage(double today, const QList<double> &previous);
} // namespace UsageComparison

} // namespace quendle
