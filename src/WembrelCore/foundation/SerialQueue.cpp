#include "WembrelCore/foundation/SerialQueue.h"

#include <QHash>
#include <QMetaObject>
#include <QThread>

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace quendle {

using Clock = std::chrono::steady_clock;

struct SerialQueue::Impl
{
    QString label;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> ready;
    std::multimap<Clock::time_point, std::function<void()>> delayed;
    bool stopping = false;

    void loop()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            const auto now = Clock::now();
            while (!delayed.empty() && delayed.begin()->first <= now) {
                ready.push_back(std::move(delayed.begin()->second));
                delayed.erase(delayed.begin());
            }
            if (!ready.empty()) {
                auto task = std::move(ready.front());
                ready.pop_front();
                lock.unlock();
                task();
                task = nullptr; // release captures outside the lock
                lock.lock();
                continue;
            }
            if (stopping)
                return;
            if (delayed.empty())
                wake.wait(lock);
            else
                wake.wait_until(lock, delayed.begin()->first);
        }
    }
};

SerialQueue::SerialQueue(const QString &label)
    : m_impl(std::make_shared<Impl>())
{
    m_impl->label = label;
    std::thread thread([impl = m_impl] {
        // Thread names are cut at 15 bytes; the end of the label tells more.
        const QByteArray name = impl->label.toUtf8().right(15);
        pthread_setname_np(pthread_self(), name.constData());
        impl->loop();
    });
    thread.detach();
}

SerialQueue::~SerialQueue()
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->stopping = true;
    m_impl->delayed.clear();
    m_impl->wake.notify_all();
}

QString SerialQueue::label() const
{
    return m_impl->label;
}

void SerialQueue::async(std::function<void()> task)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->ready.push_back(std::move(task));
    m_impl->wake.notify_one();
}

void SerialQueue::asyncAfter(double seconds, std::function<void()> task)
{
    const auto delay = std::chrono::duration<double>(seconds > 0 ? seconds : 0);
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
    std::lock_guard lock(m_impl->mutex);
    m_impl->delayed.emplace(due, std::move(task));
    m_impl->wake.notify_one();
}

SerialQueue::Courier::Courier(QObject *owner)
    : m_receiver(new QObject)
{
    // Made on the caller's thread; it receives where the owner lives.
    if (owner && owner->thread() != m_receiver->thread())
        m_receiver->moveToThread(owner->thread());
}

SerialQueue::Courier::~Courier()
{
    if (m_receiver)
        m_receiver->deleteLater();
}

void SerialQueue::Courier::post(std::function<void()> call)
{
    QObject *receiver = std::exchange(m_receiver, nullptr);
    if (!receiver)
        return;
    QMetaObject::invokeMethod(
        receiver,
        [receiver, call = std::move(call)] {
            receiver->deleteLater();
            call();
        },
        Qt::QueuedConnection);
}

SerialQueue &SerialQueue::named(const QString &label)
{
    static std::mutex mutex;
    // Never destroyed: tasks may still run while the process exits.
    static auto *queues = new QHash<QString, SerialQueue *>();
    std::lock_guard lock(mutex);
    auto it = queues->find(label);
    if (it == queues->end())
        it = queues->insert(label, new SerialQueue(label));
    return **it;
}

} // namespace quendle
