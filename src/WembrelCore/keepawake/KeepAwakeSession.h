#pragma once

#include "WembrelCore/keepawake/KeepAwakeMode.h"

#include <QDateTime>

namespace quendle {

// The manual keep-awake hold: what ends it and when it started.
struct KeepAwakeSession {
    KeepAwakeMode mode;
    QDateTime startedAt;

    QJsonObject toJson() const;
    static std::optional<KeepAwakeSession> fromJson(const QJsonObject &object);

    friend bool operator==(const KeepAwakeSession &, const KeepAwakeSession &) = default;
};

} // namespace quendle
