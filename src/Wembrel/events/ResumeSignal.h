#pragma once

#include <functional>
#include <vector>

namespace quendle {

// Tells when the machine woke from sleep: timers on the monotonic clock
// skipped the time it slept, so wall-clock deadlines are checked again.
class ResumeSignal {
public:
    virtual ~ResumeSignal() = default;
    void subscribe(std::function<void()> onResume) { m_subscribers.push_back(std::move(onResume)); }

protected:
    void resumed() const
    {
        for (const auto &subscriber : m_subscribers)
            subscriber();
    }

private:
    std::vector<std::function<void()>> m_subscribers;
};

} // namespace quendle
