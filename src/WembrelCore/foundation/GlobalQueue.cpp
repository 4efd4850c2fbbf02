#include "WembrelCore/foundation/GlobalQueue.h"

#include "WembrelCore/foundation/SerialQueue.h"

#include <QThreadPool>

namespace quendle::GlobalQueue {

namespace {

// Work here may block on other processes for a long time, so the pools are
// wide; idle threads go away after a while.
QThreadPool *pool(Quality quality)
{
    static QThreadPool *const pools[] = {
        [] { auto *p = new QThreadPool(); p->setMaxThreadCount(64); p->setExpiryTimeout(30000); return p; }(),
        [] { auto *p = new QThreadPool(); p->setMaxThreadCount(64); p->setExpiryTimeout(30000); return p; }(),
        [] { auto *p = new QThreadPool(); p->setMaxThreadCount(128); p->setExpiryTimeout(30000); return p; }(),
    };
    return pools[int(quality)];
}

} // namespace

void async(Quality quality, std::function<void()> task)
{
    pool(quality)->start(std::move(task));
}

void asyncAfter(Quality quality, double seconds, std::function<void()> task)
{
    SerialQueue::named(QStringLiteral("com.quendle.timers"))
        .asyncAfter(seconds, [quality, task = std::move(task)]() mutable { async(quality, std::move(task)); });
}

} // namespace quendle::GlobalQueue
