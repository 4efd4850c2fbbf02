#pragma once

#include <functional>
#include <memory>
#include <sys/types.h>

namespace quendle {

// Tells when children exit, without polling: one thread sleeps on the exit
// descriptors of every watched child.
class ExitWatcher
{
public:
    static ExitWatcher &shared();

    // Calls `onExit` once, on the utility pool, when the child has exited. The
    // child is left unreaped for the caller.
    void watch(pid_t pid, std::function<void()> onExit);

    struct Impl;

private:
    ExitWatcher();
    std::shared_ptr<Impl> m_impl;
};

} // namespace quendle
