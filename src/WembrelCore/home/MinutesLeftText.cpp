#include "WembrelCore/home/MinutesLeftText.h"

#include <algorithm>
#include <cmath>

namespace quendle {

QString minutesLeftText(const QDateTime &from, const QDateTime &to)
{
    const double seconds = double(from.msecsTo(to)) / 1000.0;
    const qint64 minutes = std::max<qint64>(1, qint64(std::ceil(seconds / 60.0)));
    if (minutes < 61)
        return QString::number(minutes) + QStringLiteral(" min left");
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (rest == 0)
        return QString::number(hours) + QStringLiteral(" h left");
    return QString::number(hours) + QStringLiteral(" h ") + QString::number(rest) + QStringLiteral(" min left");
}

} // namespace quendle
