#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// Clock times as the interface writes them: "14:05" or "2:05 PM".
namespace quendle::ClockFormat {

QString time(const QDateTime &instant, const QTimeZone &timeZone, bool uses24Hour);
// Whether the user's locale writes times on a 24-hour clock; cached for a minute, any thread.
bool systemUses24Hour();

} // namespace quendle::ClockFormat
