#pragma once

#include "WembrelCore/foundation/GlobalQueue.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quendle {

// Keeps calls that may block on another process from stalling the caller.
namespace BoundedCall {

// Runs `work` on the utility pool and waits at most `timeout` seconds for it.
// None when it did not finish in time; the work is not cancelled then.
template <typename T>
std::optional<T> run(double timeout, std::function<T()> work)
{
    struct Box
    {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<T> result;
        bool done = false;
    };
    auto box = std::make_shared<Box>();
    GlobalQueue::async(GlobalQueue::Quality::utility, [box, work = std::move(work)] {
        T value = work();
        std::lock_guard lock(box->mutex);
        box->result.emplace(std::move(value));
        box->done = true;
        box->ready.notify_all();
    });
    std::unique_lock lock(box->mutex);
    const auto limit = std::chrono::duration<double>(timeout > 0 ? timeout : 0);
    if (!box->ready.wait_for(lock, limit, [&] { return box->done; }))
        return std::nullopt;
    return std::move(box->result);
}

// Runs a tool with its output discarded and standard input empty, and gives its
// exit status (128 + N after signal N). None when it could not be launched or
// did not end within `timeout` seconds: its process group is then asked to
// terminate and killed 1 s later if it is still there. The child is in the
// process registry until it has been reaped, so quitting ends it too.
std::optional<std::int32_t> runProcess(const QString &executable, const QStringList &arguments, double timeout);

// Lets at most one call of a kind be in flight.
class Gate
{
public:
    // True when the gate was free; it is now taken.
    bool enter();
    void leave();

private:
    std::mutex m_lock;
    bool m_busy = false;
};

} // namespace BoundedCall

} // namespace quendle
