#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace quendle {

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

    struct Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace quendle
