#pragma once

#include <atomic>

namespace quendle {

// A stop flag shared between a long-running job and whoever may stop it.
// Once raised it stays raised; any thread may read it.
class ScanCancel {
public:
    void cancel() { m_flag.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_flag.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_flag{false};
};

} // namespace quendle
