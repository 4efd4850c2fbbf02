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

// A loop of single-shot tasks: each run arms the next; cancelling stops the one waiting.
class RepeatingTask : public NotchTask {
public:
    void cancel() override
    {
        m_cancelled = true;
        if (m_next)
            m_next->cancel();
        m_next.reset();
    }
    bool isCancelled() const override { return m_cancelled; }

    static void arm(const std::shared_ptr<RepeatingTask> &task, NotchScheduler &scheduler, double seconds)
    {
        std::weak_ptr<RepeatingTask> weak = task;
        task->m_next = scheduler.after(seconds, [weak, &scheduler, seconds] {
            const auto alive = weak.lock();
            if (!alive || alive->m_cancelled)
                return;
            alive->m_action();
            if (!alive->m_cancelled)
                arm(alive, scheduler, seconds);
        });
    }

    std::function<void()> m_action;

private:
    bool m_cancelled = false;
    NotchTaskHandle m_next;
};

} // namespace

NotchTaskHandle NotchScheduler::every(double seconds, std::function<void()> action)
{
    auto task = std::make_shared<RepeatingTask>();
    task->m_action = std::move(action);
    RepeatingTask::arm(task, *this, seconds);
    return task;
}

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
