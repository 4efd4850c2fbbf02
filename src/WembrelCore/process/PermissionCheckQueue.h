#pragma once

#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/permissions/PermissionID.h"
#include "WembrelCore/process/BoundedCall.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace quendle {

// Runs one batch of permission probes at a time, every probe of a batch in
// parallel, and delivers what finished within the limit. A probe that hangs
// keeps its permission out of later batches until it returns, and is never
// started twice. While a batch runs, only the newest request waits.
template <typename Key, typename State>
class BasicPermissionCheckQueue
{
public:
    using Probe = std::function<State()>;
    using Probes = std::map<Key, Probe>;
    using Results = std::map<Key, State>;
    using Done = std::function<void(const Results &)>;

    explicit BasicPermissionCheckQueue(double timeout)
        : m_shared(std::make_shared<Shared>())
        , m_queue(std::make_unique<SerialQueue>(QStringLiteral("wembrel.permission-checks")))
    {
        m_shared->timeout = timeout;
    }

    // A request replaced while pending is dropped without its `done`.
    ~BasicPermissionCheckQueue()
    {
        std::lock_guard lock(m_shared->lock);
        m_shared->gone = true;
        m_shared->next.reset();
    }

    BasicPermissionCheckQueue(const BasicPermissionCheckQueue &) = delete;
    BasicPermissionCheckQueue &operator=(const BasicPermissionCheckQueue &) = delete;

    // Returns at once. `done` runs on the queue's thread with the states of the
    // probes that finished in time; a permission missing from it was not learned.
    void check(Probes probes, Done done)
    {
        {
            std::lock_guard lock(m_shared->lock);
            if (m_shared->running) {
                m_shared->next.emplace(std::move(probes), std::move(done));
                return;
            }
            m_shared->running = true;
        }
        m_queue->async([shared = m_shared, probes = std::move(probes), done = std::move(done)]() mutable {
            shared->runBatches(std::move(probes), std::move(done));
        });
    }

    double timeout() const { return m_shared->timeout; }

private:
    struct Batch
    {
        std::mutex lock;
        std::condition_variable changed;
        Results results;
        int pending = 0;
        bool closed = false;
    };

    struct Shared
    {
        std::mutex lock; // guards running, next, gates and gone
        bool running = false;
        bool gone = false;
        std::optional<std::pair<Probes, Done>> next;
        std::map<Key, std::shared_ptr<BoundedCall::Gate>> gates;
        double timeout = 0;

        std::shared_ptr<BoundedCall::Gate> gate(const Key &key)
        {
            std::lock_guard guard(lock);
            auto &slot = gates[key];
            if (!slot)
                slot = std::make_shared<BoundedCall::Gate>();
            return slot;
        }

        void runBatches(Probes probes, Done done)
        {
            for (;;) {
                Results results = runBatch(probes);
                bool deliver = false;
                {
                    std::lock_guard guard(lock);
                    deliver = !gone;
                }
                if (deliver && done)
                    done(results);
                std::lock_guard guard(lock);
                if (!next) {
                    running = false;
                    return;
                }
                probes = std::move(next->first);
                done = std::move(next->second);
                next.reset();
            }
        }

        Results runBatch(const Probes &probes)
        {
            auto batch = std::make_shared<Batch>();
            for (const auto &[key, probe] : probes) {
                std::shared_ptr<BoundedCall::Gate> entry = gate(key);
                if (!entry->enter())
                    continue; // an earlier probe of this permission still runs
                {
                    std::lock_guard guard(batch->lock);
                    ++batch->pending;
                }
                GlobalQueue::async(GlobalQueue::Quality::userInitiated, [batch, entry, key, probe] {
                    State state = probe();
                    entry->leave();
                    std::lock_guard guard(batch->lock);
                    if (!batch->closed)
                        batch->results.insert_or_assign(key, std::move(state));
                    --batch->pending;
                    batch->changed.notify_all();
                });
            }
            std::unique_lock guard(batch->lock);
            batch->changed.wait_for(guard, std::chrono::duration<double>(timeout > 0 ? timeout : 0),
                                    [&] { return batch->pending == 0; });
            batch->closed = true;
            return batch->results;
        }
    };

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<SerialQueue> m_queue;
};

// The permissions centre's queue: one probe per permission on every refresh.
using PermissionCheckQueue = BasicPermissionCheckQueue<PermissionID, PermissionState>;

} // namespace quendle
