#include "WembrelCore/foundation/ReferenceDate.h"

#include <QTimeZone>

#include <cmath>

namespace quendle::ReferenceDate {

namespace {
constexpr qint64 kEpochUnixMs = 978307200000LL; // 2001-01-01T00:00:00Z
}

QDateTime epoch()
{
    return QDateTime::fromMSecsSinceEpoch(kEpochUnixMs, Qt::UTC);
}

double secondsSinceEpoch(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - kEpochUnixMs) / 1000.0;
}

QDateTime fromSecondsSinceEpoch(double seconds)
{
    if (!std::isfinite(seconds))
        return {};
    return QDateTime::fromMSecsSinceEpoch(kEpochUnixMs + qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

} // namespace quendle::ReferenceDate
