#pragma once

#include <QDateTime>

namespace quendle::ReferenceDate {

// Stored dates are seconds since 2001-01-01 00:00:00 UTC, the reference date
// of the formats the app reads and writes.
QDateTime epoch();
double secondsSinceEpoch(const QDateTime &date);
QDateTime fromSecondsSinceEpoch(double seconds);

} // namespace quendle::ReferenceDate
