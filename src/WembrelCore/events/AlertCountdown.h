#pragma once

#include <QDateTime>
#include <optional>

namespace quendle {

// The countdown of one shown alert card: its full length, when it ends (none for a
// card that does not expire) and, while paused, the seconds that were left.
struct AlertCountdown {
    double duration = 0;
    std::optional<QDateTime> deadline;
    std::optional<double> pausedLeft;

    bool isPaused() const { return pausedLeft.has_value(); }
    // The part still left at `at`, from 0 to 1.
    double fraction(const QDateTime &at) const;

    friend bool operator==(const AlertCountdown &, const AlertCountdown &) = default;
};

} // namespace quendle
