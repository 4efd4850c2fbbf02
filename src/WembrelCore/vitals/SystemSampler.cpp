#include "WembrelCore/vitals/SystemSampler.h"

#include <QFile>
#include <QTimer>

namespace quendle {

namespace {

QByteArray readProc(const char *path)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void push(QList<double> &history, double value)
{
    history.append(value);
    if (history.size() > SystemSampler::historyLength)
        history.remove(0, history.size() - SystemSampler::historyLength);
}

} // namespace

QList<CPUTicks> ProcSystemProbe::cpuTicks() { return ProcText::cpuTicks(readProc("/proc/stat")); }

std::optional<MemoryStats> ProcSystemProbe::memory() { return ProcText::memory(readProc("/proc/meminfo")); }

QHash<QString, NetBytes> ProcSystemProbe::netCounters() { return ProcText::netDev(readProc("/proc/net/dev")); }

std::optional<int> ProcSystemProbe::pressure()
{
    const QByteArray text = readProc("/proc/pressure/memory");
    if (text.isEmpty())
        return std::nullopt;
    return ProcText::pressureLevel(text);
}

SystemSampler::SystemSampler(SystemProbe &probe, QObject *parent)
    : QObject(parent), m_probe(probe), m_prevAt(probe.now())
{
}

SystemSampler::~SystemSampler() = default;

void SystemSampler::subscribe(const QString &id)
{
    m_subscribers.insert(id);
    if (m_timer || frozen)
        return;
    m_prevTicks = m_probe.cpuTicks();
    m_prevNet = m_probe.netCounters();
    m_prevAt = m_probe.now();
    m_memory = m_probe.memory();
    m_cpu = {};
    m_net = {};
    m_cpuHistory.clear();
    m_netHistory.clear();
    m_netUpHistory.clear();
    emit changed();
    m_timer = new QTimer(this);
    m_timer->setInterval(intervalMs);
    m_timer->setTimerType(Qt::CoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &SystemSampler::tick);
    m_timer->start();
}

void SystemSampler::unsubscribe(const QString &id)
{
    m_subscribers.remove(id);
    if (m_subscribers.isEmpty() && m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
}

void SystemSampler::tick()
{
    const QList<CPUTicks> ticks = m_probe.cpuTicks();
    const QHash<QString, NetBytes> counters = m_probe.netCounters();
    const QDateTime now = m_probe.now();
    m_cpu = CPUUsage::delta(m_prevTicks, ticks);
    push(m_cpuHistory, m_cpu.total);
    m_net = NetCounters::delta(m_prevNet, counters, double(m_prevAt.msecsTo(now)) / 1000.0);
    push(m_netHistory, double(m_net.downPerSec));
    push(m_netUpHistory, double(m_net.upPerSec));
    m_memory = m_probe.memory();
    m_pressure = m_probe.pressure().value_or(1);
    m_prevTicks = ticks;
    m_prevNet = counters;
    m_prevAt = now;
    emit changed();
    if (onSample)
        onSample();
}

} // namespace quendle
