#pragma once

#include <QJsonObject>

#include <optional>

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

} // namespace quendle
