#include "WembrelCore/keepawake/CPUSampler.h"

#include <QFile>

#include <cmath>
#include <unistd.h>

namespace quendle {

std::optional<double> CPUSampler::percent(qint32 pid, const QDateTime &now, const CpuTimeReader &cpuTime)
{
    const std::optional<double> cpu = cpuTime ? cpuTime(pid) : std::nullopt;
    if (!cpu) {
        last.remove(pid);
        return std::nullopt;
    }
    std::optional<double> result;
    const auto it = last.constFind(pid);
    if (it != last.constEnd()) {
        const double seconds = double(it->at.msecsTo(now)) / 1000.0;
        if (seconds > 0.01) {
            const double p = (*cpu - it->cpu) / seconds * 100.0;
            result = (std::isnan(p) || p < 0) ? 0.0 : p;
        }
    }
    last.insert(pid, Reading{*cpu, now});
    return result;
}

void CPUSampler::retain(const QSet<qint32> &only)
{
    last.removeIf([&](const auto &entry) { return !only.contains(entry.key()); });
}

std::optional<double> CPUSampler::cpuTime(qint32 pid)
{
    if (pid <= 0)
        return std::nullopt;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.read(4096);
    // The name in parentheses may hold spaces; the fields follow the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // utime and stime are fields 14 and 15 of the whole line, 12 and 13 here.
    if (fields.size() < 13)
        return std::nullopt;
    bool okUser = false, okSystem = false;
    const double user = fields[11].toDouble(&okUser);
    const double system = fields[12].toDouble(&okSystem);
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (!okUser || !okSystem || ticks <= 0)
        return std::nullopt;
    return (user + system) / double(ticks);
}

std::optional<quint64> CPUSampler::residentMemory(qint32 pid, const QString &procRoot)
{
    if (pid <= 0)
        return std::nullopt;
    QFile file(procRoot + QStringLiteral("/%1/statm").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "size resident shared ...", counted in pages.
    const QList<QByteArray> fields = file.read(256).trimmed().split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    bool ok = false;
    const quint64 pages = fields[1].toULongLong(&ok);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (!ok || pageSize <= 0)
        return std::nullopt;
    return pages * quint64(pageSize);
}

} // namespace quendle
