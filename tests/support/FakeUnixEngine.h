#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace quendle {

// A server on a Unix stream socket that reads one request head per connection and
// hands the connection to `answer`, which writes what it likes; the connection is
// closed when `answer` returns. Runs on a thread of its own until destroyed.
class FakeUnixEngine {
public:
    using Answer = std::function<void(int fd, const QByteArray &head)>;

    FakeUnixEngine(const QString &path, Answer answer)
        : m_answer(std::move(answer))
    {
        m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = path.toUtf8();
        std::memcpy(address.sun_path, bytes.constData(), std::min<size_t>(bytes.size(), sizeof address.sun_path - 1));
        m_ok = m_listen >= 0 && ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_listen, 64) == 0;
        if (m_ok)
            m_thread = std::thread([this] { run(); });
    }

    ~FakeUnixEngine()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
    }

    bool ok() const { return m_ok; }

    QList<QByteArray> heads() const
    {
        std::lock_guard lock(m_mutex);
        return m_heads;
    }

    static void writeAll(int fd, const QByteArray &bytes)
    {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += n;
        }
    }

    // Waits until the peer closes its end (or the engine stops).
    bool waitForPeerClose(int fd) const
    {
        char byte;
        while (!m_stop) {
            pollfd p { fd, POLLIN, 0 };
            if (::poll(&p, 1, 50) > 0)
                return ::read(fd, &byte, 1) <= 0;
        }
        return false;
    }

private:
    void run()
    {
        while (!m_stop) {
            pollfd p { m_listen, POLLIN, 0 };
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            QByteArray head;
            char area[4096];
            while (!head.contains("\r\n\r\n")) {
                const ssize_t n = ::read(fd, area, sizeof area);
                if (n <= 0)
                    break;
                head.append(area, n);
            }
            {
                std::lock_guard lock(m_mutex);
                m_heads.append(head);
            }
            m_answer(fd, head);
            ::close(fd);
        }
    }

    Answer m_answer;
    int m_listen = -1;
    bool m_ok = false;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_heads;
};

} // namespace quendle
