#include "WembrelCore/timers/HydrationSchedule.h"

#include "WembrelCore/settings/SettingCodec.h"

#include <algorithm>
#include <limits>

namespace quendle {

HydrationSchedule::HydrationSchedule(qint64 interval, qint64 start, qint64 end)
    : intervalMinutes(std::clamp<qint64>(interval, 10, 240)),
      startHour(std::clamp<qint64>(start, 0, 23)),
      endHour(std::clamp<qint64>(end, 1, 24))
{
}

QJsonObject HydrationSchedule::toJson() const
{
    return {{QStringLiteral("intervalMinutes"), intervalMinutes},
            {QStringLiteral("startHour"), startHour},
            {QStringLiteral("endHour"), endHour}};
}

std::optional<HydrationSchedule> HydrationSchedule::fromJson(const QJsonObject &object)
{
    const auto interval = SettingCodec<qint64>::fromJson(object.value(QLatin1StringView("intervalMinutes")));
    const auto start = SettingCodec<qint64>::fromJson(object.value(QLatin1StringView("startHour")));
    const auto end = SettingCodec<qint64>::fromJson(object.value(QLatin1StringView("endHour")));
    if (!interval || !start || !end)
        return std::nullopt;
    // A stored value out of range (an old build, an edited file) means what the
    // same value would mean if set now: a 1-minute interval is 10 minutes.
    return HydrationSchedule(*interval, *start, *end);
}

std::pair<int, int> hydrationGlass(int glassesToday, qint64 intervalMinutes, qint64 startHour, qint64 endHour)
{
    const qint64 of = intervalMinutes > 0 ? (endHour - startHour) * 60 / intervalMinutes : 1;
    return { glassesToday + 1, int(std::clamp<qint64>(of, 1, std::numeric_limits<int>::max())) };
}

std::pair<int, int> hydrationGlass(int glassesToday, const HydrationSchedule &schedule)
{
    return hydrationGlass(glassesToday, schedule.intervalMinutes, schedule.startHour, schedule.endHour);
}

} // namespace quendle
