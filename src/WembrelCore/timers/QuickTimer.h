#pragma once

#include "WembrelCore/timers/Countdown.h"

namespace quendle {

// One started quick timer and its countdown.
struct QuickTimer {
    qint64 minutes = 0;
    QDateTime startedAt;
    Countdown countdown;

    QJsonObject toJson() const;
    static std::optional<QuickTimer> fromJson(const QJsonObject &object);

    // After a relaunch: the timer unchanged while it is still due (paused, or
    // running with its end still ahead), none once it ran out.
    std::optional<QuickTimer> resumed(const QDateTime &now) const;

    friend bool operator==(const QuickTimer &, const QuickTimer &) = default;
};

} // namespace quendle
