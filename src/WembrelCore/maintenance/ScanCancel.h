#pragma once

#include <atomic>

namespace quendle {

// Shared between a long-running job and whoever may stop it; once raised it stays raised.
class ScanCancel
{
public:
    void cancel() { m_flag.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_flag.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_flag{false};
};

} // namespace quendle
