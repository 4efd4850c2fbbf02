#include "WembrelCore/notch/NotchLocale.h"

#include <algorithm>

namespace quendle::NotchLocale {

const QLocale &locale()
{
    static const QLocale instance(QStringLiteral("en_GB"));
    return instance;
}

QStringList veryShortWeekdaySymbols(int firstWeekday)
{
    // Qt numbers days Monday = 1 ... Sunday = 7; the list starts with Sunday.
    QStringList symbols;
    symbols.reserve(7);
    symbols.append(locale().dayName(Qt::Sunday, QLocale::NarrowFormat));
    for (int day = Qt::Monday; day <= Qt::Saturday; ++day)
        symbols.append(locale().dayName(day, QLocale::NarrowFormat));

    const int k = std::clamp(firstWeekday - 1, 0, 6);
    return symbols.mid(k) + symbols.mid(0, k);
}

} // namespace quendle::NotchLocale
