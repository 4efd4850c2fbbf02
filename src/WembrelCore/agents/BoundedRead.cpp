#include "WembrelCore/agents/BoundedRead.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace quendle::BoundedRead {

namespace {

// Shared by the caller and the reader thread; whichever lets go last frees it.
struct BoundedReadBox {
    std::mutex lock;
    QByteArray buffer;
    std::binary_semaphore done{0};
};

} // namespace

Result readAll(int fd, std::int64_t max, double timeout)
{
    auto box = std::make_shared<BoundedReadBox>();
    // The reader keeps a copy of the descriptor: a caller that closes its own
    // after a time-out never leaves the thread reading a reused number.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return Result{{}, false};
    std::thread([box, fd = own, max] {
        constexpr qsizetype chunkSize = 65536;
        // Not cleared: the read fills what is used, and untouched pages cost
        // nothing in a tool started on every status update.
        QByteArray chunk(chunkSize, Qt::Uninitialized);
        for (;;) {
            {
                std::lock_guard guard(box->lock);
                if (box->buffer.size() > max)
                    break;
            }
            const ssize_t n = ::read(fd, chunk.data(), size_t(chunkSize));
            if (n <= 0)
                break;
            std::lock_guard guard(box->lock);
            box->buffer.append(chunk.constData(), qsizetype(n));
        }
        ::close(fd);
        box->done.release();
    }).detach();

    const auto limit = std::chrono::duration<double>(timeout > 0 ? timeout : 0);
    const bool finished = box->done.try_acquire_for(std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit));
    std::lock_guard guard(box->lock);
    return Result{box->buffer, !finished};
}

} // namespace quendle::BoundedRead
