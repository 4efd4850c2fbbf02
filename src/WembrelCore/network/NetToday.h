#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quendle::NetToday {

// The system's boot time in whole seconds since 1970-01-01 UTC; 0 when it
// cannot be read.
qint64 bootTime();

// The "btime" line of /proc/stat's text; 0 when missing or malformed.
qint64 bootTimeFromProcStat(const QByteArray &procStat);

} // namespace quendle::NetToday
