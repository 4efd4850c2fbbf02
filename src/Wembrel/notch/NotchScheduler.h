#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace quendle {

// A pending timed action of the notch model. Cancelling it keeps it from running.
class NotchTask {
public:
    virtual ~NotchTask() = default;
    virtual void cancel() = 0;
    virtual bool isCancelled() const = 0;
};

using NotchTaskHandle = std::shared_ptr<NotchTask>;

// Runs actions on the main thread after a delay. The model's timers go through
// it so tests drive time by hand.
class NotchScheduler {
public:
    virtual ~NotchScheduler() = default;
    virtual NotchTaskHandle after(double seconds, std::function<void()> action) = 0;
    // Runs `action` every `seconds`, the first time one period from now, until
    // the handle is cancelled (also from inside `action`) or dropped. The
    // scheduler must outlive the loop, or the loop end first.
    NotchTaskHandle every(double seconds, std::function<void()> action);
};

// The real scheduler: single-shot Qt timers on the main thread.
class QtNotchScheduler : public NotchScheduler {
public:
    QtNotchScheduler();
    ~QtNotchScheduler() override;
    NotchTaskHandle after(double seconds, std::function<void()> action) override;

private:
    std::unique_ptr<QObject> m_context;
};

} // namespace quendle
