#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace quendle {

// One line of the keep-awake log: what happened to a hold, and why.
struct KeepAwakeLogEntry {
    QDateTime date;
    // Raw value such as "started" or "workDone".
    QString event;
    QString reason;
    std::optional<int> battery;

    QJsonObject toJson() const;
    static std::optional<KeepAwakeLogEntry> fromJson(const QJsonObject &object);
    friend bool operator==(const KeepAwakeLogEntry &, const KeepAwakeLogEntry &) = default;
};

// The keep-awake log file "keepawake-log.json": entries oldest first.
struct KeepAwakeLog {
    QList<KeepAwakeLogEntry> entries;

    QByteArray encode() const;
    // None when the bytes are not a log object; bad entries are skipped.
    static std::optional<KeepAwakeLog> decode(const QByteArray &bytes);
    friend bool operator==(const KeepAwakeLog &, const KeepAwakeLog &) = default;
};

} // namespace quendle
