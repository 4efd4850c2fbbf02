#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

namespace quendle {

// Runs its work once on the next turn of the event loop however often it is
// asked before then, so a burst of changes costs one rebuild. A member of the
// object it runs for: a call still queued when that object goes is dropped.
class NextTurnCall {
public:
    NextTurnCall(QObject *context, std::function<void()> work) : m_context(context), m_work(std::move(work)) {}
    NextTurnCall(const NextTurnCall &) = delete;
    NextTurnCall &operator=(const NextTurnCall &) = delete;

    void request()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(m_context, [this] {
            m_pending = false;
            m_work();
        }, Qt::QueuedConnection);
    }
    bool pending() const { return m_pending; }

private:
    QObject *m_context;
    std::function<void()> m_work;
    bool m_pending = false;
};

} // namespace quendle
