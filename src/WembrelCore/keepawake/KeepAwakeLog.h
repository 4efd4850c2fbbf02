#pragma once

#include "WembrelCore/keepawake/KeepAwakeRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QString>

#include <optional>

namespace quendle {

// One line of the keep-awake log: what happened to a hold, and why.
struct KeepAwakeLogEntry {
    // The twelve event raw values, in their declared order.
    static const QStringList &events();

    QDateTime date;
    // One of `events()`, such as "started" or "workDone".
    QString event;
    QString reason;
    std::optional<int> battery;

    QJsonObject toJson() const;
    static std::optional<KeepAwakeLogEntry> fromJson(const QJsonObject &object);
    friend bool operator==(const KeepAwakeLogEntry &, const KeepAwakeLogEntry &) = default;
};

// The keep-awake log file "keepawake-log.json": entries in the order appended.
struct KeepAwakeLog {
    static constexpr double retention = 604800;
    static constexpr qsizetype maxEntries = 2000;

    QList<KeepAwakeLogEntry> entries;

    // Adds the entry, then drops entries older than seven days and the first
    // ones beyond 2000.
    void append(const KeepAwakeLogEntry &entry, const QDateTime &now);
    // The stay-awake hold still running, from its last "started" entry.
    std::optional<StayHold> stayToResume(double hours, const QDateTime &now) const;
    // Seconds each reason kept the machine awake during the last seven days.
    QMap<QString, double> weeklySummary(const QDateTime &now) const;

    QByteArray encode() const;
    // None unless the whole file is a valid log: one bad entry fails it.
    static std::optional<KeepAwakeLog> decode(const QByteArray &bytes);
    friend bool operator==(const KeepAwakeLog &, const KeepAwakeLog &) = default;
};

// Reads and writes "keepawake-log.json". A file that does not decode is moved
// aside (".corrupt" and the date) before a new log starts, so its history is
// kept; the file is written whole, atomically, mode 0600.
namespace KeepAwakeLogFile {

struct Loaded {
    KeepAwakeLog log;
    // False when a damaged file could not be set aside: it must not be written over.
    bool mayWrite = true;
};

Loaded load(const QString &path);
bool save(const QString &path, const KeepAwakeLog &log);

} // namespace KeepAwakeLogFile

} // namespace quendle
