#include "WembrelCore/network/NetToday.h"

#include <QFile>
#include <QList>

namespace quendle::NetToday {

qint64 bootTimeFromProcStat(const QByteArray &procStat)
{
    const QList<QByteArray> lines = procStat.split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("btime "))
            continue;
        bool ok = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        return ok && seconds > 0 ? seconds : 0;
    }
    return 0;
}

qint64 bootTime()
{
    // /proc files report a size of 0, so read until the end rather than by size.
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return bootTimeFromProcStat(file.readAll());
}

} // namespace quendle::NetToday
