#pragma once

#include "WembrelCore/keepawake/KeepAwakeMode.h"

#include <QDateTime>

#include <functional>

namespace quendle {

// The manual keep-awake hold: what ends it and when it started.
struct KeepAwakeSession {
    KeepAwakeMode mode;
    QDateTime startedAt;

    // Seconds left of a `duration` session, never negative; none for the other modes.
    std::optional<double> remaining(const QDateTime &now) const;
    // "20:00", "1:00:00", the name of the watched process, "∞" or "dev".
    QString earLabel(const QDateTime &now) const;
    bool isExpired(const QDateTime &now, const std::function<bool(qint32)> &processAlive, bool devServersRunning) const;

    QJsonObject toJson() const;
    static std::optional<KeepAwakeSession> fromJson(const QJsonObject &object);

    friend bool operator==(const KeepAwakeSession &, const KeepAwakeSession &) = default;
};

} // namespace quendle
