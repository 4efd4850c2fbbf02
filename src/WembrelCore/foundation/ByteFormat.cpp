#include "WembrelCore/foundation/ByteFormat.h"

#include <cmath>

namespace quendle::ByteFormat {

QString fromDouble(double bytes)
{
    double value = std::isnan(bytes) || bytes < 0 ? 0 : bytes;
    if (value < 1024)
        return QString::number(value, 'f', 0) + QStringLiteral(" bytes");

    static const char *const units[] = {"KB", "MB", "GB", "TB"};
    int unit = 0;
    value /= 1024;
    // The unit is chosen before rounding, so 1048575 bytes read 1024 KB.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    const double tenths = std::round(value * 10);
    const QString number = std::fmod(tenths, 10) == 0 ? QString::number(tenths / 10, 'f', 0)
                                                        : QString::number(tenths / 10, 'f', 1);
    return number + QLatin1Char(' ') + QLatin1String(units[unit]);
}

} // namespace quendle::ByteFormat
