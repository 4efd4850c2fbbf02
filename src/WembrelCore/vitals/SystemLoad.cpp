#include "WembrelCore/vitals/SystemLoad.h"

#include <QByteArrayList>

namespace quendle {

CPUUsage CPUUsage::delta(const QList<CPUTicks> &previous, const QList<CPUTicks> &current)
{
    if (previous.size() != current.size() || current.isEmpty())
        return {};
    CPUUsage out;
    double busyAll = 0;
    double all = 0;
    for (qsizetype i = 0; i < current.size(); ++i) {
        const CPUTicks &a = previous[i];
        const CPUTicks &b = current[i];
        // Counters never go down; a reset processor counts as idle for this interval.
        auto inc = [](std::uint64_t from, std::uint64_t to) { return to >= from ? double(to - from) : 0.0; };
        const double busy = inc(a.user, b.user) + inc(a.system, b.system) + inc(a.nice, b.nice);
        const double idle = inc(a.idle, b.idle);
        out.perCore.append(busy + idle > 0 ? busy / (busy + idle) * 100 : 0);
        busyAll += busy;
        all += busy + idle;
    }
    out.total = all > 0 ? busyAll / all * 100 : 0;
    return out;
}

namespace NetCounters {

bool counts(const QString &interface)
{
    static const QStringList prefixes{QStringLiteral("en"), QStringLiteral("pdp_ip"), QStringLiteral("eth"),
                                      QStringLiteral("wl"), QStringLiteral("ww")};
    for (const QString &p : prefixes) {
        if (interface.startsWith(p))
            return true;
    }
    return false;
}

namespace {

std::uint64_t increase(std::uint64_t from, std::uint64_t to)
{
    if (to >= from)
        return to - from;
    // A 32-bit counter that wrapped; anything else that went down is a reset.
    constexpr std::uint64_t topQuarter = 3'221'225'472ULL;
    constexpr std::uint64_t bottomQuarter = 1'073'741'823ULL;
    if (from > topQuarter && from <= 0xFFFFFFFFULL && to <= bottomQuarter)
        return to + 0x100000000ULL - from;
    return 0;
}

} // namespace

Rate delta(const QHash<QString, NetBytes> &previous, const QHash<QString, NetBytes> &current, double seconds)
{
    if (seconds <= 0)
        return {};
    std::uint64_t rx = 0;
    std::uint64_t tx = 0;
    for (auto it = current.constBegin(); it != current.constEnd(); ++it) {
        const auto before = previous.constFind(it.key());
        if (!counts(it.key()) || before == previous.constEnd())
            continue;
        rx += increase(before->rx, it->rx);
        tx += increase(before->tx, it->tx);
    }
    return {std::uint64_t(double(rx) / seconds), std::uint64_t(double(tx) / seconds)};
}

} // namespace NetCounters

namespace ProcText {

QList<CPUTicks> cpuTicks(const QByteArray &stat)
{
    QList<CPUTicks> out;
    for (const QByteArray &line : stat.split('\n')) {
        const QByteArrayList f = line.simplified().split(' ');
        // "cpu" alone is the sum; "cpu0", "cpu1"... are the processors.
        if (f.size() < 5 || !f[0].startsWith("cpu") || f[0].size() == 3)
            continue;
        bool ok = true;
        auto n = [&](int i) {
            bool good = false;
            const std::uint64_t v = f.value(i).toULongLong(&good);
            ok = ok && good;
            return v;
        };
        const std::uint64_t user = n(1), nice = n(2), system = n(3), idle = n(4);
        // irq and softirq are busy time; iowait is idle time.
        const std::uint64_t iowait = f.size() > 5 ? n(5) : 0;
        const std::uint64_t irq = f.size() > 7 ? n(6) + n(7) : 0;
        if (!ok)
            return {};
        out.append({user, system + irq, idle + iowait, nice});
    }
    return out;
}

std::optional<MemoryStats> memory(const QByteArray &meminfo)
{
    QHash<QByteArray, std::uint64_t> kb;
    for (const QByteArray &line : meminfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        bool ok = false;
        const std::uint64_t v = line.mid(colon + 1).simplified().split(' ').value(0).toULongLong(&ok);
        if (ok)
            kb.insert(line.left(colon), v);
    }
    if (!kb.contains("MemTotal") || !kb.contains("MemFree"))
        return std::nullopt;
    constexpr std::uint64_t page = 4096;
    auto pages = [&](const char *key) { return kb.value(key) * 1024 / page; };
    MemoryStats m;
    m.pageSize = page;
    m.free = pages("MemFree");
    m.active = pages("Active");
    m.inactive = pages("Inactive");
    // Kernel-owned memory that cannot be reclaimed counts as wired.
    m.wired = (kb.value("Unevictable") + kb.value("KernelStack") + kb.value("PageTables") + kb.value("SUnreclaim"))
        * 1024 / page;
    m.compressed = kb.contains("Zswap") ? pages("Zswap") : 0;
    m.speculative = 0;
    m.totalBytes = kb.value("MemTotal") * 1024;
    return m;
}

QHash<QString, NetBytes> netDev(const QByteArray &dev)
{
    QHash<QString, NetBytes> out;
    for (const QByteArray &line : dev.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArrayList f = line.mid(colon + 1).simplified().split(' ');
        if (f.size() < 9)
            continue;
        bool okRx = false;
        bool okTx = false;
        const NetBytes bytes{f[0].toULongLong(&okRx), f[8].toULongLong(&okTx)};
        if (okRx && okTx)
            out.insert(QString::fromLatin1(line.left(colon).trimmed()), bytes);
    }
    return out;
}

int pressureLevel(const QByteArray &pressure)
{
    double some = -1;
    double full = -1;
    for (const QByteArray &line : pressure.split('\n')) {
        const qsizetype at = line.indexOf("avg10=");
        if (at < 0)
            continue;
        bool ok = false;
        const double v = line.mid(at + 6).split(' ').value(0).toDouble(&ok);
        if (!ok)
            continue;
        if (line.startsWith("some"))
            some = v;
        else if (line.startsWith("full"))
            full = v;
    }
    if (full >= 10)
        return 4;
    if (some >= 20)
        return 2;
    return 1;
}

} // namespace ProcText

} // namespace quendle
