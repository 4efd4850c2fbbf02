#include "services/MemoryWatch.h"

namespace quendle {

std::optional<MemoryWatch::Footprint> MemoryWatch::parseStatus(const QByteArray &status)
{
    std::optional<quint64> rssKB;
    std::optional<quint64> peakKB;
    for (const QByteArray &line : status.split('\n')) {
        const bool rss = line.startsWith("VmRSS:");
        if (!rss && !line.startsWith("VmHWM:"))
            continue;
        // "VmRSS:\t  123456 kB"
        const QList<QByteArray> parts = line.mid(6).simplified().split(' ');
        bool ok = false;
        const quint64 value = parts.value(0).toULongLong(&ok);
        if (!ok || parts.value(1) != "kB")
            continue;
        (rss ? rssKB : peakKB) = value;
    }
    if (!rssKB || !peakKB)
        return std::nullopt;
    return Footprint{*rssKB / 1024, *peakKB / 1024};
}

quint64 MemoryWatch::markAfter(quint64 peak) { return (peak / step + 1) * step; }

QString MemoryWatch::line(const Footprint &footprint, qint64 seconds, const Scene &scene)
{
    return QStringLiteral("memory peak %1 MB (now %2 MB) by +%3s; notch %4 detail %5 ears %6 windows %7")
        .arg(footprint.peak)
        .arg(footprint.now)
        .arg(seconds)
        .arg(scene.presentation, scene.detail.value_or(QStringLiteral("-")), scene.ears.join(u','),
             scene.windows.join(u','));
}

std::optional<QString> MemoryWatch::Marks::report(const Footprint &footprint, const Scene &scene, const QDateTime &now)
{
    if (footprint.peak < m_nextMark)
        return std::nullopt;
    m_nextMark = markAfter(footprint.peak);
    if (!m_startedAt)
        m_startedAt = now;
    return line(footprint, m_startedAt->secsTo(now), scene);
}

} // namespace quendle
