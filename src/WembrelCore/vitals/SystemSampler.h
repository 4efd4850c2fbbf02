#pragma once

#include "WembrelCore/vitals/BatteryState.h"
#include "WembrelCore/vitals/SystemLoad.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace quendle {

// Where the sampler reads the machine's load from.
class SystemProbe {
public:
    virtual ~SystemProbe() = default;
    virtual QList<CPUTicks> cpuTicks() = 0;
    virtual std::optional<MemoryStats> memory() = 0;
    virtual QHash<QString, NetBytes> netCounters() = 0;
    // 1 normal, 2 warning, 4 critical; none when unreadable.
    virtual std::optional<int> pressure() = 0;
    virtual QDateTime now() = 0;
};

// The /proc files of the running kernel.
class ProcSystemProbe : public SystemProbe {
public:
    QList<CPUTicks> cpuTicks() override;
    std::optional<MemoryStats> memory() override;
    QHash<QString, NetBytes> netCounters() override;
    std::optional<int> pressure() override;
    QDateTime now() override { return QDateTime::currentDateTimeUtc(); }
};

// The one shared source of live machine load. Samples every 2 s only while
// somebody subscribes. Main thread only.
class SystemSampler : public QObject {
    Q_OBJECT
public:
    static constexpr int historyLength = 60;
    static constexpr int intervalMs = 2000;

    explicit SystemSampler(SystemProbe &probe, QObject *parent = nullptr);
    ~SystemSampler() override;

    const CPUUsage &cpu() const { return m_cpu; }
    const QList<double> &cpuHistory() const { return m_cpuHistory; }
    const std::optional<MemoryStats> &memory() const { return m_memory; }
    int pressure() const { return m_pressure; }
    const NetCounters::Rate &net() const { return m_net; }
    const QList<double> &netHistory() const { return m_netHistory; }
    const QList<double> &netUpHistory() const { return m_netUpHistory; }
    bool sampling() const { return m_timer != nullptr; }
    bool frozen = false;
    std::function<void()> onSample;

    void subscribe(const QString &id);
    void unsubscribe(const QString &id);
    // One sample; the timer calls it.
    void tick();

signals:
    void changed();

private:
    SystemProbe &m_probe;
    CPUUsage m_cpu;
    QList<double> m_cpuHistory;
    std::optional<MemoryStats> m_memory;
    int m_pressure = 1;
    NetCounters::Rate m_net;
    QList<double> m_netHistory;
    QList<double> m_netUpHistory;
    QSet<QString> m_subscribers;
    QTimer *m_timer = nullptr;
    QList<CPUTicks> m_prevTicks;
    QHash<QString, NetBytes> m_prevNet;
    QDateTime m_prevAt;
};

} // namespace quendle
