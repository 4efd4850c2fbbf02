#pragma once

#include <QDateTime>
#include <QString>

namespace quendle {

// "12 min left", "1 h 5 min left" or "2 h left" for the time between two dates,
// counting a started minute as whole and never less than one.
QString minutesLeftText(const QDateTime &from, const QDateTime &to);

} // namespace quendle
