#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QTimeZone;

namespace quendle {

// Usage of a few weeks folded onto one week of hours: weekday (0 = Monday) by hour.
struct UsageHeatmap {
    struct Cell {
        qint64 day = 0;
        qint64 hour = 0;
        qint64 tokens = 0;
        qint64 sessions = 0;
        double cost = 0;
        qint64 level = 0;
        friend bool operator==(const Cell &, const Cell &) = default;
    };

    QList<Cell> cells;
    qint64 totalTokens = 0;
    double totalCost = 0;
    qint64 totalSessions = 0;
    std::optional<QString> busiest;

    // None outside the 7 x 24 grid.
    std::optional<Cell> cell(qint64 day, qint64 hour) const;

    friend bool operator==(const UsageHeatmap &, const UsageHeatmap &) = default;
};

size_t qHash(const UsageHeatmap::Cell &cell, size_t seed = 0) noexcept;

// The grid position of an instant in the calendar's zone.
std::optional<int> heatmapIndex(const QDateTime &instant, const QTimeZone &calendar);

} // namespace quendle
