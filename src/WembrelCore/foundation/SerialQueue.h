#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace quendle {

// Which run of a piece of background work is still wanted: `advance` makes
// the results of every run started before it stale. Read and advanced on its
// owner's thread only.
class WorkGeneration {
public:
    qint64 current() const { return m_value; }
    qint64 advance() { return ++m_value; }

private:
    qint64 m_value = 0;
};

// A named queue that runs its tasks one at a time, in order, on its own thread.
class SerialQueue
{
public:
    explicit SerialQueue(const QString &label);
    // Already submitted tasks still run; delayed tasks not yet due are dropped.
    // Never blocks: the thread winds down on its own.
    ~SerialQueue();

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    QString label() const;

    void async(std::function<void()> task);
    void asyncAfter(double seconds, std::function<void()> task);

    // One queue per label for the life of the process.
    static SerialQueue &named(const QString &label);

    // Runs `work` here and hands its result to `deliver` on `owner`'s thread,
    // but only while `owner` lives and, given a generation, nothing advanced
    // it since this call. Call it on the owner's thread.
    template <typename Work, typename Deliver>
    void run(QObject *owner, const WorkGeneration *generation, Work work, Deliver deliver)
    {
        async(delivering(owner, generation, std::move(work), std::move(deliver)));
    }
    template <typename Work, typename Deliver> void run(QObject *owner, Work work, Deliver deliver)
    {
        run(owner, nullptr, std::move(work), std::move(deliver));
    }

    // The same as a task for any runner (another queue, a test's runner that
    // runs at once): run it anywhere; the result still arrives on the owner's
    // thread, on a later turn of its event loop.
    template <typename Work, typename Deliver>
    static std::function<void()> delivering(
        QObject *owner, const WorkGeneration *generation, Work work, Deliver deliver)
    {
        auto courier = std::make_shared<Courier>(owner);
        const qint64 token = generation ? generation->current() : 0;
        auto accept = [guard = QPointer<QObject>(owner), generation, token] {
            return guard && (!generation || generation->current() == token);
        };
        return [courier, accept, work = std::move(work), deliver = std::move(deliver)]() mutable {
            using Result = std::invoke_result_t<Work &>;
            if constexpr (std::is_void_v<Result>) {
                work();
                courier->post([accept, deliver] {
                    if (accept())
                        deliver();
                });
            } else {
                auto result = std::make_shared<Result>(work());
                courier->post([accept, deliver, result] {
                    if (accept())
                        deliver(std::move(*result));
                });
            }
        };
    }

    // Carries one call to the thread of the object it was made for; dropped
    // unposted, it leaves nothing behind.
    class Courier {
    public:
        explicit Courier(QObject *owner);
        ~Courier();
        Courier(const Courier &) = delete;
        Courier &operator=(const Courier &) = delete;
        void post(std::function<void()> call);

    private:
        QObject *m_receiver = nullptr;
    };

    struct Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace quendle
