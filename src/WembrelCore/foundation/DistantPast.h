#pragma once

#include <QDateTime>

namespace quendle {

// The earliest instant a record can hold: "never happened" for dates that are compared, not shown.
inline QDateTime distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace quendle
