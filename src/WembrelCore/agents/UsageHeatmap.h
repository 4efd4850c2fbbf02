#pragma once

#include "WembrelCore/agents/AgentKind.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// Usage by weekday (0 = Monday) and hour.
struct UsageHeatmap {
    struct Cell {
        int day = 0;
        int hour = 0;
        qint64 tokens = 0;
        qint64 sessions = 0;
        double cost = 0;
        int level = 0;
        friend bool operator==(const Cell &, const Cell &) = default;
    };

    QList<Cell> cells;
    std::optional<QString> busiest;
    friend bool operator==(const UsageHeatmap &, const UsageHeatmap &) = default;
};


} // namespace quendle
