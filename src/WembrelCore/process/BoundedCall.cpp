#include "WembrelCore/process/BoundedCall.h"

#include "WembrelCore/process/ChildSpawn.h"
#include "WembrelCore/process/ExitWatcher.h"
#include "WembrelCore/process/ProcessRegistry.h"

#include <csignal>

namespace quendle::BoundedCall {

namespace {

constexpr double killGrace = 1.0;

struct Child
{
    pid_t pid = -1;
    std::mutex mutex;
    std::condition_variable ended;
    bool exited = false;
    int waitStatus = 0;

    // Signals go out under the lock that also covers the reap, so a reused
    // group id is never hit.
    void signalIfRunning(int signal)
    {
        std::lock_guard lock(mutex);
        if (!exited)
            ::kill(-pid, signal);
    }
};

} // namespace

std::optional<std::int32_t> runProcess(const QString &executable, const QStringList &arguments, double timeout)
{
    if (!executable.startsWith(QLatin1Char('/')) || !ChildSpawn::isExecutableFile(executable))
        return std::nullopt;
    ChildSpawn::Plan plan;
    plan.executable = executable.toUtf8();
    plan.arguments = arguments;
    plan.environment = ChildSpawn::environment(std::nullopt, std::nullopt);
    auto child = std::make_shared<Child>();
    if (ChildSpawn::spawn(plan, &child->pid) != 0)
        return std::nullopt;
    ProcessRegistry::shared().add(child->pid);
    ExitWatcher::shared().watch(child->pid, [child] {
        {
            std::lock_guard lock(child->mutex);
            child->waitStatus = ChildSpawn::reap(child->pid);
            child->exited = true;
        }
        ProcessRegistry::shared().remove(child->pid);
        child->ended.notify_all();
    });

    {
        std::unique_lock lock(child->mutex);
        const auto limit = std::chrono::duration<double>(timeout > 0 ? timeout : 0);
        if (child->ended.wait_for(lock, limit, [&] { return child->exited; }))
            return ChildSpawn::exitCode(child->waitStatus);
    }
    // A child that ignores the request must still not outlive its limit by much.
    child->signalIfRunning(SIGTERM);
    GlobalQueue::asyncAfter(GlobalQueue::Quality::utility, killGrace,
                            [child] { child->signalIfRunning(SIGKILL); });
    return std::nullopt;
}

bool Gate::enter()
{
    std::lock_guard lock(m_lock);
    if (m_busy)
        return false;
    m_busy = true;
    return true;
}

void Gate::leave()
{
    std::lock_guard lock(m_lock);
    m_busy = false;
}

} // namespace quendle::BoundedCall
