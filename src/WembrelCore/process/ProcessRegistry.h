#pragma once

#include <QSet>

#include <mutex>
#include <sys/types.h>

namespace quendle {

// The children started and not yet reaped, so that quitting can end them all.
class ProcessRegistry
{
public:
    static ProcessRegistry &shared();

    void add(pid_t pid);
    void remove(pid_t pid);
    bool contains(pid_t pid) const;
    QSet<pid_t> pids() const;

    // SIGKILL to every registered process group; waits for none and removes
    // nothing: each owner removes its child once it has reaped it.
    void terminateAll();

private:
    mutable std::mutex m_lock;
    QSet<pid_t> m_pids;
};

} // namespace quendle
