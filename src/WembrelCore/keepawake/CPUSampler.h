#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// Turns two readings of a process's CPU time into a CPU percentage.
struct CPUSampler {
    // The last CPU time (user plus system, seconds) read for a process, and when.
    struct Reading {
        double cpu = 0;
        QDateTime at;
        friend bool operator==(const Reading &, const Reading &) = default;
    };

    QHash<qint32, Reading> last;

    using CpuTimeReader = std::function<std::optional<double>(qint32)>;
    // The CPU percent (of one core) since the last reading of the process; none
    // on its first reading or within 0.01 s of it.
    std::optional<double> percent(qint32 pid, const QDateTime &now, const CpuTimeReader &cpuTime = &CPUSampler::cpuTime);
    // Forgets every process not in `only`.
    void retain(const QSet<qint32> &only);
    // User plus system CPU seconds of the process (/proc/PID/stat); none when unreadable.
    static std::optional<double> cpuTime(qint32 pid);
    // Resident memory in bytes (/proc/PID/statm, another root for tests); none when unreadable.
    static std::optional<quint64> residentMemory(qint32 pid, const QString &procRoot = QStringLiteral("/proc"));

    friend bool operator==(const CPUSampler &, const CPUSampler &) = default;
};

} // namespace quendle
