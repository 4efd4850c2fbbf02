#pragma once

#include "WembrelCore/notch/NotchClock.h"
#include "Wembrel/notch/NotchScheduler.h"

#include <QDateTime>
#include <QList>

#include <algorithm>
#include <cmath>

namespace quendle {

// Runs the notch model's timers by hand: `advance` moves the pinned clock and
// fires what falls due, in order. The clock must be pinned while it is used.
class FakeNotchScheduler : public NotchScheduler {
public:
    struct Task : NotchTask {
        void cancel() override { cancelled = true; }
        bool isCancelled() const override { return cancelled; }
        bool cancelled = false;
        bool fired = false;
    };

    NotchTaskHandle after(double seconds, std::function<void()> action) override
    {
        auto task = std::make_shared<Task>();
        const QDateTime now = NotchClock::now();
        m_entries.append({now.addMSecs(qint64(std::llround(seconds * 1000.0))), ++m_sequence, seconds, task,
                          std::move(action)});
        return task;
    }

    // Moves the clock forward, firing every task that falls due on the way.
    void advance(double seconds)
    {
        const QDateTime end = NotchClock::now().addMSecs(qint64(std::llround(seconds * 1000.0)));
        for (;;) {
            auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
                return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
            });
            if (next == m_entries.end() || next->due > end)
                break;
            Entry entry = *next;
            m_entries.erase(next);
            NotchClock::setPinned(std::max(entry.due, NotchClock::now()));
            if (!entry.task->cancelled) {
                entry.task->fired = true;
                entry.action();
            }
        }
        NotchClock::setPinned(end);
    }

    // Delays of the tasks still waiting and not cancelled, in the order they were asked for.
    QList<double> pendingDelays() const
    {
        QList<double> out;
        for (const Entry &e : m_entries)
            if (!e.task->cancelled)
                out.append(e.delay);
        return out;
    }
    int pending() const { return int(pendingDelays().size()); }

private:
    struct Entry {
        QDateTime due;
        qint64 sequence = 0;
        double delay = 0;
        std::shared_ptr<Task> task;
        std::function<void()> action;
    };
    QList<Entry> m_entries;
    qint64 m_sequence = 0;
};

} // namespace quendle
