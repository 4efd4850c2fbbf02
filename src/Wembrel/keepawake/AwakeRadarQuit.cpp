#include "Wembrel/keepawake/AwakeRadarQuit.h"

#include "WembrelCore/keepawake/AwakeRadar.h"
#include "WembrelCore/keepawake/WorkloadProcessSource.h"

#include <csignal>
#include <sys/types.h>

namespace quendle {

AwakeRadarQuit::AwakeRadarQuit(std::shared_ptr<WorkloadProcessSource> processes, Signal signal)
    : m_processes(processes ? std::move(processes) : std::make_shared<ProcWorkloadSource>()),
      m_signal(signal ? std::move(signal) : Signal([](qint32 pid, int sig) { return ::kill(pid_t(pid), sig); }))
{
}

std::optional<quint64> AwakeRadarQuit::stamp(qint32 pid) const
{
    if (pid < 1)
        return std::nullopt;
    return m_processes->startMicros(pid);
}

bool AwakeRadarQuit::quit(qint32 pid, const QString &name, std::optional<quint64> armedStart) const
{
    if (pid < 1 || pid == m_processes->ownPid() || !armedStart)
        return false;
    // Another user's process is never asked, and a pid that was reused since
    // the first press is another process.
    if (m_processes->effectiveUid(pid) != std::optional<uint>(m_processes->currentUid()))
        return false;
    if (m_processes->startMicros(pid) != armedStart)
        return false;
    PowerAssertion assertion;
    assertion.pid = pid;
    assertion.process = name;
    assertion.on = true;
    assertion.path = m_processes->executablePath(pid);
    assertion.regularApp = true;
    if (!AwakeRadar::canQuit(assertion))
        return false;
    return m_signal(pid, SIGTERM) == 0;
}

} // namespace quendle
