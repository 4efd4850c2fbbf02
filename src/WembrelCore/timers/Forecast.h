#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The weather at a place: now, by the hour and by the day. Temperatures in degrees
// Celsius; codes are WMO weather interpretation codes.
struct Forecast {
    struct Current {
        QDateTime time;
        double temperature = 0;
        double feelsLike = 0;
        qint64 code = 0;
        bool isDay = true;
        friend bool operator==(const Current &, const Current &) = default;
    };
    struct Hour {
        QDateTime time;
        double temperature = 0;
        qint64 code = 0;
        friend bool operator==(const Hour &, const Hour &) = default;
    };
    struct Day {
        QDateTime date;
        double high = 0;
        double low = 0;
        qint64 code = 0;
        friend bool operator==(const Day &, const Day &) = default;
    };

    Current current;
    QList<Hour> hourly;
    QList<Day> daily;
    QString timezone;
    friend bool operator==(const Forecast &, const Forecast &) = default;
};

// The last forecast fetched, and when.
struct WeatherCache {
    std::optional<Forecast> forecast;
    QDateTime fetchedAt;
    friend bool operator==(const WeatherCache &, const WeatherCache &) = default;
};

} // namespace quendle
