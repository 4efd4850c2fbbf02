#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// The persisted memory of the break reminders.
struct BreakClock {
    std::optional<QDateTime> activeSince;
    QList<QDateTime> fired;
    std::optional<QDateTime> snoozedUntil;
    std::optional<QString> skippedDay;
    std::optional<QDateTime> pendingSince;
    std::optional<QString> takenDay;
    int taken = 0;
    std::optional<QDateTime> eyeLast;
    friend bool operator==(const BreakClock &, const BreakClock &) = default;
};

// One observation of the user, built by the caller for one decision.
struct BreakContext {
    QDateTime now;
    double idle = 0;
    bool atBreakpoint = false;
    std::optional<QDateTime> meetingEndedAt;
    friend bool operator==(const BreakContext &, const BreakContext &) = default;
};

} // namespace quendle
