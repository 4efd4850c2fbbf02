#pragma once

#include <QDateTime>
#include <QHash>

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

    friend bool operator==(const CPUSampler &, const CPUSampler &) = default;
};

} // namespace quendle
