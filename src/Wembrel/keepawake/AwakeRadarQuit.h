#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class WorkloadProcessSource;

// Asks another process to quit from the Awake Radar: only a process of this
// user, only while it is still the process that was armed (its start time
// read again), and only an application the radar may quit. A normal SIGTERM;
// nothing is forced and nothing waits.
class AwakeRadarQuit {
public:
    using Signal = std::function<int(qint32 pid, int signal)>;
    // None: /proc and kill(2).
    explicit AwakeRadarQuit(std::shared_ptr<WorkloadProcessSource> processes = {}, Signal signal = {});

    // The start time to check again at the second press; none when unreadable.
    std::optional<quint64> stamp(qint32 pid) const;
    // True when the request was sent.
    bool quit(qint32 pid, const QString &name, std::optional<quint64> armedStart) const;

private:
    std::shared_ptr<WorkloadProcessSource> m_processes;
    Signal m_signal;
};

} // namespace quendle
