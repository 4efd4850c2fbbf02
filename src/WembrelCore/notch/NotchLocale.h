#pragma once

#include <QLocale>
#include <QStringList>

namespace quendle::NotchLocale {

// The one locale the interface words its dates in, whatever the user's system
// locale is: "en_GB".
const QLocale &locale();

// The seven one-letter week-day symbols starting at `firstWeekday`
// (1 = Sunday ... 7 = Saturday; values outside are clamped).
QStringList veryShortWeekdaySymbols(int firstWeekday);

} // namespace quendle::NotchLocale
