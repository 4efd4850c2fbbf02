#pragma once

#include "WembrelCore/notch/NotchLocale.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace quendle::NotchClock {

// The app-wide clock. Rules and views read `now()` (or route a time they hold
// through `at()`), so that pinning freezes the whole interface at one instant.
// The pinned instant may be set from any thread and read from any thread.
std::optional<QDateTime> pinned();
void setPinned(const std::optional<QDateTime> &instant);

// The pinned instant when set, otherwise the system time (UTC).
QDateTime now();
// The pinned instant when set, otherwise `date`.
QDateTime at(const QDateTime &date);

enum class Presentation { numeric, named };
enum class UnitsStyle { wide, abbreviated, narrow, spellOut };

// `date` worded relative to `now()` ("3 days ago", "in 2 hr", "yesterday"),
// from the largest calendar unit (year, month, week, day, hour, minute,
// second) in which the two differ.
QString relative(const QDateTime &date, Presentation presentation, UnitsStyle unitsStyle,
                 const QLocale &locale = NotchLocale::locale());

} // namespace quendle::NotchClock
