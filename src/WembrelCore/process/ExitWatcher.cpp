#include "WembrelCore/process/ExitWatcher.h"

#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/process/ChildSpawn.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quendle {

struct ExitWatcher::Impl
{
    std::mutex mutex;
    int wakeFd = -1;
    std::map<int, std::function<void()>> watched; // exit descriptor -> callback

    void loop()
    {
        std::vector<pollfd> fds;
        for (;;) {
            fds.clear();
            fds.push_back({wakeFd, POLLIN, 0});
            {
                std::lock_guard lock(mutex);
                for (const auto &entry : watched)
                    fds.push_back({entry.first, POLLIN, 0});
            }
            if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0)
                continue; // interrupted
            if (fds[0].revents) {
                eventfd_t drained = 0;
                eventfd_read(wakeFd, &drained);
            }
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (!fds[i].revents)
                    continue;
                std::function<void()> callback;
                {
                    std::lock_guard lock(mutex);
                    auto it = watched.find(fds[i].fd);
                    if (it == watched.end())
                        continue;
                    callback = std::move(it->second);
                    watched.erase(it);
                }
                ::close(fds[i].fd);
                GlobalQueue::async(GlobalQueue::Quality::utility, std::move(callback));
            }
        }
    }
};

ExitWatcher::ExitWatcher()
    : m_impl(std::make_shared<Impl>())
{
    m_impl->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::thread([impl = m_impl] {
        pthread_setname_np(pthread_self(), "child-exits");
        impl->loop();
    }).detach();
}

ExitWatcher &ExitWatcher::shared()
{
    // Never destroyed: its thread lives as long as the process.
    static auto *watcher = new ExitWatcher();
    return *watcher;
}

void ExitWatcher::watch(pid_t pid, std::function<void()> onExit)
{
    const int exitFd = ChildSpawn::openExitDescriptor(pid);
    if (exitFd < 0 || m_impl->wakeFd < 0) {
        if (exitFd >= 0)
            ::close(exitFd);
        // No exit descriptors on this kernel: one thread blocks on the child.
        std::thread([pid, onExit = std::move(onExit)]() mutable {
            siginfo_t info {};
            while (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
            }
            GlobalQueue::async(GlobalQueue::Quality::utility, std::move(onExit));
        }).detach();
        return;
    }
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->watched.emplace(exitFd, std::move(onExit));
    }
    eventfd_write(m_impl->wakeFd, 1);
}

} // namespace quendle
