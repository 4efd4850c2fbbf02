#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// A labelled countdown. endsAt is present exactly while it runs; a stopped
// one keeps the time it had left in pausedRemaining.
struct Countdown {
    QString label;
    double duration = 0; // seconds
    std::optional<QDateTime> endsAt;
    std::optional<double> pausedRemaining; // seconds

    QJsonObject toJson() const;
    static std::optional<Countdown> fromJson(const QJsonObject &object);

    friend bool operator==(const Countdown &, const Countdown &) = default;
};

} // namespace quendle
