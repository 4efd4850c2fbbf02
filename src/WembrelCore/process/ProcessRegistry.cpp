#include "WembrelCore/process/ProcessRegistry.h"

#include <signal.h>

namespace quendle {

ProcessRegistry &ProcessRegistry::shared()
{
    // Never destroyed: children may still be reaped while the process exits.
    static auto *registry = new ProcessRegistry();
    return *registry;
}

void ProcessRegistry::add(pid_t pid)
{
    std::lock_guard lock(m_lock);
    m_pids.insert(pid);
}

void ProcessRegistry::remove(pid_t pid)
{
    std::lock_guard lock(m_lock);
    m_pids.remove(pid);
}

bool ProcessRegistry::contains(pid_t pid) const
{
    std::lock_guard lock(m_lock);
    return m_pids.contains(pid);
}

QSet<pid_t> ProcessRegistry::pids() const
{
    std::lock_guard lock(m_lock);
    return m_pids;
}

void ProcessRegistry::terminateAll()
{
    const QSet<pid_t> copy = pids();
    for (pid_t pid : copy) {
        if (pid > 0)
            ::kill(-pid, SIGKILL);
    }
}

} // namespace quendle
