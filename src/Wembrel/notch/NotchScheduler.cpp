#include "Wembrel/notch/NotchScheduler.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace quendle {

namespace {

class TimerTask : public NotchTask {
public:
    void cancel() override { m_cancelled = true; }
    bool isCancelled() const override { return m_cancelled; }

private:
    bool m_cancelled = false;
};

} // namespace

QtNotchScheduler::QtNotchScheduler() : m_context(std::make_unique<QObject>()) {}

QtNotchScheduler::~QtNotchScheduler() = default;

NotchTaskHandle QtNotchScheduler::after(double seconds, std::function<void()> action)
{
    auto task = std::make_shared<TimerTask>();
    const int ms = int(std::clamp(std::ceil(std::max(seconds, 0.0) * 1000.0), 0.0, 2147483647.0));
    // The timer holds the task until it fires, so a cancelled one is simply skipped.
    QTimer::singleShot(ms, Qt::PreciseTimer, m_context.get(), [task, action = std::move(action)] {
        if (!task->isCancelled())
            action();
    });
    return task;
}

} // namespace quendle
