#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace quendle {

// Tick counters of one logical processor.
struct CPUTicks {
    std::uint64_t user = 0;
    std::uint64_t system = 0;
    std::uint64_t idle = 0;
    std::uint64_t nice = 0;
    friend bool operator==(const CPUTicks &, const CPUTicks &) = default;
};

// CPU use over an interval, in percent.
struct CPUUsage {
    double total = 0;
    QList<double> perCore;

    static CPUUsage delta(const QList<CPUTicks> &previous, const QList<CPUTicks> &current);
    friend bool operator==(const CPUUsage &, const CPUUsage &) = default;
};

// Page counts, except pageSize and totalBytes which are bytes.
struct MemoryStats {
    std::uint64_t pageSize = 0;
    std::uint64_t free = 0;
    std::uint64_t active = 0;
    std::uint64_t inactive = 0;
    std::uint64_t wired = 0;
    std::uint64_t compressed = 0;
    std::uint64_t speculative = 0;
    std::uint64_t totalBytes = 0;
    friend bool operator==(const MemoryStats &, const MemoryStats &) = default;
};

struct NetBytes {
    std::uint64_t rx = 0;
    std::uint64_t tx = 0;
    friend bool operator==(const NetBytes &, const NetBytes &) = default;
};

namespace NetCounters {

struct Rate {
    std::uint64_t downPerSec = 0;
    std::uint64_t upPerSec = 0;
    friend bool operator==(const Rate &, const Rate &) = default;
};

// Whether an interface counts toward the rates: the macOS names and the
// Linux wired, wireless and mobile names.
bool counts(const QString &interface);
Rate delta(const QHash<QString, NetBytes> &previous, const QHash<QString, NetBytes> &current, double seconds);

} // namespace NetCounters

// Readers of the Linux kernel's own text files.
namespace ProcText {

// "cpuN" lines of /proc/stat, in order.
QList<CPUTicks> cpuTicks(const QByteArray &stat);
// /proc/meminfo in 4 KiB pages.
std::optional<MemoryStats> memory(const QByteArray &meminfo);
// /proc/net/dev.
QHash<QString, NetBytes> netDev(const QByteArray &dev);
// /proc/pressure/memory as the 1 normal, 2 warning, 4 critical levels.
int pressureLevel(const QByteArray &pressure);

} // namespace ProcText

} // namespace quendle
