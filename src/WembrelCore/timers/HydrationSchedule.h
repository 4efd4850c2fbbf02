#pragma once

#include <QJsonObject>

#include <optional>
#include <utility>

namespace quendle {

// When hydration reminders come: every so many minutes inside a window of hours.
struct HydrationSchedule {
    qint64 intervalMinutes = 45;
    qint64 startHour = 9;
    qint64 endHour = 18;

    HydrationSchedule() = default;
    // Clamps each field on its own: interval 10...240, start 0...23, end 1...24.
    HydrationSchedule(qint64 intervalMinutes, qint64 startHour, qint64 endHour);

    QJsonObject toJson() const;
    // Reads stored values through the same clamps.
    static std::optional<HydrationSchedule> fromJson(const QJsonObject &object);

    friend bool operator==(const HydrationSchedule &, const HydrationSchedule &) = default;
};

// The glass of the day's total a reminder stands for (number, of); never
// divides by an interval of 0 or less.
std::pair<int, int> hydrationGlass(int glassesToday, qint64 intervalMinutes, qint64 startHour, qint64 endHour);
std::pair<int, int> hydrationGlass(int glassesToday, const HydrationSchedule &schedule);

} // namespace quendle
