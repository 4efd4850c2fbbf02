#include "WembrelCore/app/MemoryWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

namespace quendle::MemoryWatch {

namespace {

Q_LOGGING_CATEGORY(lcMemory, "com.quendle.app.memory")

std::optional<std::uint64_t> kilobytes(const QByteArray &status, const QByteArray &key)
{
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith(key + ':'))
            continue;
        bool ok = false;
        const std::uint64_t v = line.mid(key.size() + 1).simplified().split(' ').value(0).toULongLong(&ok);
        if (ok)
            return v;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> report(std::uint64_t &nextMark, std::uint64_t nowMB, std::uint64_t peakMB, qint64 seconds,
                              const Snapshot &s)
{
    if (peakMB < nextMark)
        return std::nullopt;
    nextMark = (peakMB / 50 + 1) * 50;
    return QStringLiteral("memory peak %1 MB (now %2 MB) by +%3s; notch %4 detail %5 ears %6 windows %7")
        .arg(peakMB)
        .arg(nowMB)
        .arg(seconds)
        .arg(s.presentation, s.detail.value_or(QStringLiteral("-")), s.ears.join(u','), s.windows.join(u','));
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> parseStatus(const QByteArray &status)
{
    const auto rss = kilobytes(status, "VmRSS");
    const auto hwm = kilobytes(status, "VmHWM");
    if (!rss || !hwm)
        return std::nullopt;
    return std::pair{*rss / 1024, *hwm / 1024};
}

void start(std::function<Snapshot()> snapshot)
{
    static QTimer *timer = nullptr;
    if (timer)
        return;
    timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(intervalMs);
    timer->setTimerType(Qt::VeryCoarseTimer);
    auto nextMark = std::make_shared<std::uint64_t>(firstMark);
    auto started = std::make_shared<std::optional<QElapsedTimer>>();
    QObject::connect(timer, &QTimer::timeout, timer, [snapshot = std::move(snapshot), nextMark, started] {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return;
        const auto sizes = parseStatus(f.readAll());
        if (!sizes || sizes->second < *nextMark)
            return;
        if (!*started) {
            started->emplace();
            (*started)->start();
        }
        if (auto line = report(*nextMark, sizes->first, sizes->second, (*started)->elapsed() / 1000, snapshot()))
            qCCritical(lcMemory).noquote() << *line;
    });
    timer->start();
}

} // namespace quendle::MemoryWatch
