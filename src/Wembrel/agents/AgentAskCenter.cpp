#include "Wembrel/agents/AgentAskCenter.h"

#include "WembrelCore/agents/AgentAskMetrics.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QUuid>

#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcAgentAsk, "com.quendle.ai.ask")

namespace quendle {

// The centre's socket thread: accepts connections, reads their request lines,
// watches waiting ones for the tool going away, and writes replies. One poll
// loop serves every connection, so a slow or silent peer holds a slot, never
// a thread. Every descriptor is closed here, so a watched number is never
// reused while still watched.
class AgentAskIO : public std::enable_shared_from_this<AgentAskIO> {
    using Clock = std::chrono::steady_clock;

public:
    // After running out of descriptors the listening socket stays readable:
    // accepting pauses this long rather than spinning.
    static constexpr std::chrono::milliseconds acceptPause { 250 };

    explicit AgentAskIO(AgentAskCenter *target)
        : m_target(target)
    {
        m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        m_thread = std::thread([this] { run(); });
    }

    ~AgentAskIO() { shutdown(); }

    void shutdown()
    {
        {
            std::lock_guard lock(m_mutex);
            m_target = nullptr;
            if (!m_thread.joinable())
                return;
            m_commands.push_back(Command { Command::Kind::quit, -1, {}, {} });
        }
        wake();
        m_thread.join();
        ::close(m_wake);
    }

    void listen(int fd) { post(Command { Command::Kind::listen, fd, {}, {} }); }
    void unlisten() { post(Command { Command::Kind::unlisten, -1, {}, {} }); }
    void watch(int fd, const QString &id) { post(Command { Command::Kind::watch, fd, id, {} }); }
    void send(int fd, const QByteArray &line) { post(Command { Command::Kind::send, fd, {}, line }); }
    void close(int fd) { post(Command { Command::Kind::close, fd, {}, {} }); }

    void setLineDeadline(double seconds) { m_lineDeadlineMs = qint64(seconds * 1000); }
    int acceptRefusals() const { return m_acceptRefusals; }

private:
    struct Command {
        enum class Kind { listen, unlisten, watch, send, close, quit };
        Kind kind;
        int fd;
        QString id;
        QByteArray line;
    };

    // A connection whose request line is still arriving.
    struct Reading {
        QByteArray line;
        Clock::time_point deadline;
        Clock::time_point heard;
        quint64 order = 0;
    };

    void post(Command command)
    {
        {
            std::lock_guard lock(m_mutex);
            m_commands.push_back(std::move(command));
        }
        wake();
    }

    void wake()
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
    }

    qsizetype held() const { return m_reading.size() + m_handed.size() + m_watched.size(); }

    // Hands a request to the centre, if it is still there; the descriptor is
    // the centre's to answer or close from then on.
    void deliver(const AgentAskRequest &request, int fd)
    {
        std::lock_guard lock(m_mutex);
        if (!m_target) {
            ::close(fd);
            return;
        }
        m_handed.insert(fd);
        AgentAskCenter *target = m_target;
        QMetaObject::invokeMethod(
            target, [target, request, fd] { target->intake(request, fd); }, Qt::QueuedConnection);
    }

    void hangUp(int fd)
    {
        const QString id = m_watched.take(fd);
        std::lock_guard lock(m_mutex);
        if (!m_target)
            return;
        AgentAskCenter *target = m_target;
        QMetaObject::invokeMethod(
            target, [target, id] { target->answeredElsewhere(id); }, Qt::QueuedConnection);
    }

    void forget(int fd)
    {
        m_handed.remove(fd);
        m_watched.remove(fd);
    }

    // False once the thread should end.
    bool runCommands()
    {
        std::vector<Command> commands;
        {
            std::lock_guard lock(m_mutex);
            commands.swap(m_commands);
        }
        bool going = true;
        for (Command &c : commands) {
            switch (c.kind) {
            case Command::Kind::listen:
                m_listen = c.fd;
                break;
            case Command::Kind::unlisten:
                if (m_listen >= 0)
                    ::close(m_listen);
                m_listen = -1;
                // Nothing more is taken once the centre stopped.
                for (auto it = m_reading.cbegin(); it != m_reading.cend(); ++it)
                    ::close(it.key());
                m_reading.clear();
                break;
            case Command::Kind::watch:
                m_handed.remove(c.fd);
                m_watched.insert(c.fd, c.id);
                break;
            case Command::Kind::send:
                forget(c.fd);
                // The reply is small and the connection non-blocking: a tool
                // that stops reading loses its reply rather than stalling us.
                AgentAskSocket::writeLine(c.fd, c.line);
                ::close(c.fd);
                break;
            case Command::Kind::close:
                forget(c.fd);
                ::close(c.fd);
                break;
            case Command::Kind::quit:
                going = false;
                break;
            }
        }
        return going;
    }

    void dropReading(int fd)
    {
        m_reading.remove(fd);
        ::close(fd);
    }

    // Makes room for a new connection: the one that has been silent longest goes.
    void evictIdlest()
    {
        auto idlest = m_reading.end();
        for (auto it = m_reading.begin(); it != m_reading.end(); ++it) {
            if (idlest == m_reading.end() || it->heard < idlest->heard
                || (it->heard == idlest->heard && it->order < idlest->order))
                idlest = it;
        }
        if (idlest != m_reading.end())
            dropReading(idlest.key());
    }

    void acceptAll()
    {
        for (;;) {
            // Only peers still reading can give way; waiting requests keep theirs.
            if (held() >= AgentAskCenter::maxConnections && m_reading.isEmpty())
                return;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    ++m_acceptRefusals;
                    if (!m_pausedBefore)
                        qCWarning(lcAgentAsk, "ask: cannot accept (%s); pausing", std::strerror(errno));
                    m_pausedBefore = true;
                    m_acceptResume = Clock::now() + acceptPause;
                }
                return;
            }
            m_pausedBefore = false;
            // Nothing is read from a peer of another user.
            if (!AgentAskSocket::sameUser(fd)) {
                ::close(fd);
                continue;
            }
            const Clock::time_point now = Clock::now();
            m_reading.insert(
                fd, Reading { {}, now + std::chrono::milliseconds(m_lineDeadlineMs.load()), now, ++m_order });
            if (held() > AgentAskCenter::maxConnections)
                evictIdlest();
            // A tool writes its line right after connecting: it is usually here already.
            readSome(fd);
        }
    }

    void readSome(int fd)
    {
        const auto reading = m_reading.find(fd);
        if (reading == m_reading.end())
            return;
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0) {
                dropReading(fd);
                return;
            }
            const char *feed = static_cast<const char *>(std::memchr(buffer, '\n', size_t(n)));
            reading->line.append(buffer, feed ? feed - buffer : n);
            reading->heard = Clock::now();
            if (reading->line.size() > AgentAskSocket::maxLine) {
                dropReading(fd);
                return;
            }
            if (feed) {
                const QByteArray line = reading->line;
                m_reading.erase(reading);
                finish(fd, line);
                return;
            }
        }
    }

    void finish(int fd, const QByteArray &line)
    {
        const std::optional<AgentAskRequest> request = AgentAskRequest::decode(line);
        if (!request || request->v != 1) {
            ::close(fd);
            return;
        }
        deliver(*request, fd);
    }

    void checkWatched(int fd)
    {
        char buffer[4096];
        // Bytes after the request line mean nothing; read them so the watch settles.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)))
            return;
        hangUp(fd);
    }

    // Closes the lines past their deadline; gives the poll's wait until the next one.
    int expireReading()
    {
        const Clock::time_point now = Clock::now();
        std::optional<Clock::time_point> next;
        for (auto it = m_reading.begin(); it != m_reading.end();) {
            if (it->deadline <= now) {
                ::close(it.key());
                it = m_reading.erase(it);
                continue;
            }
            if (!next || it->deadline < *next)
                next = it->deadline;
            ++it;
        }
        if (m_acceptResume && *m_acceptResume <= now)
            m_acceptResume.reset();
        if (m_acceptResume && (!next || *m_acceptResume < *next))
            next = m_acceptResume;
        if (!next)
            return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
        return int(std::clamp<qint64>(wait, 1, 60000));
    }

    void run()
    {
        for (;;) {
            const int timeout = expireReading();
            std::vector<pollfd> fds;
            fds.push_back(pollfd { m_wake, POLLIN, 0 });
            for (auto it = m_reading.cbegin(); it != m_reading.cend(); ++it)
                fds.push_back(pollfd { it.key(), POLLIN, 0 });
            for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
                fds.push_back(pollfd { it.key(), POLLIN, 0 });
            const bool accepting
                = m_listen >= 0 && !m_acceptResume && (held() < AgentAskCenter::maxConnections || !m_reading.isEmpty());
            if (accepting)
                fds.push_back(pollfd { m_listen, POLLIN, 0 });
            if (::poll(fds.data(), nfds_t(fds.size()), timeout) < 0 && errno != EINTR)
                break;
            // New connections last: they may take the number of one closed above.
            bool acceptNow = false;
            for (const pollfd &p : fds) {
                if (!p.revents)
                    continue;
                if (p.fd == m_wake) {
                    uint64_t count = 0;
                    [[maybe_unused]] const ssize_t n = ::read(m_wake, &count, sizeof count);
                } else if (accepting && p.fd == m_listen) {
                    acceptNow = true;
                } else if (m_reading.contains(p.fd)) {
                    readSome(p.fd);
                } else if (m_watched.contains(p.fd)) {
                    checkWatched(p.fd);
                }
            }
            if (acceptNow)
                acceptAll();
            if (!runCommands())
                break;
        }
        if (m_listen >= 0)
            ::close(m_listen);
        for (auto it = m_reading.cbegin(); it != m_reading.cend(); ++it)
            ::close(it.key());
        for (const int fd : std::as_const(m_handed))
            ::close(fd);
        for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
            ::close(it.key());
        m_reading.clear();
        m_handed.clear();
        m_watched.clear();
    }

    std::mutex m_mutex;
    AgentAskCenter *m_target;
    std::vector<Command> m_commands;
    std::thread m_thread;
    int m_wake = -1;
    std::atomic<qint64> m_lineDeadlineMs { qint64(AgentAskCenter::receiveSeconds * 1000) };
    std::atomic<int> m_acceptRefusals { 0 };
    // Owned by the socket thread.
    int m_listen = -1;
    QHash<int, Reading> m_reading;
    // Requests on their way to the centre, which answers, closes or watches them.
    QSet<int> m_handed;
    QHash<int, QString> m_watched;
    std::optional<Clock::time_point> m_acceptResume;
    bool m_pausedBefore = false;
    quint64 m_order = 0;

    friend class AgentAskCenter;
};

AgentAskCenter::AgentAskCenter(QObject *parent)
    : QObject(parent)
    , m_io(std::make_shared<AgentAskIO>(this))
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_clock = [timer] { return double(timer->nsecsElapsed()) / 1e9; };
}

AgentAskCenter::~AgentAskCenter()
{
    stop();
    m_io->shutdown();
}

AgentAskCenter &AgentAskCenter::shared()
{
    static AgentAskCenter *center = new AgentAskCenter;
    return *center;
}

double AgentAskCenter::uptime() const
{
    return m_clock();
}

void AgentAskCenter::setClock(std::function<double()> clock)
{
    m_clock = std::move(clock);
}

void AgentAskCenter::start(const std::optional<QString> &path)
{
    if (m_listenFD >= 0)
        return;
    m_socketPath = path.value_or(AgentAskSocket::path(QDir::homePath()));
    const QString folder = QFileInfo(m_socketPath).absolutePath();
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const std::optional<int> fd = AgentAskSocket::listen(m_socketPath);
    if (!fd)
        return;
    m_listenFD = *fd;
    m_socketID = AgentAskSocket::fileID(m_socketPath);
    m_io->listen(*fd);
}

void AgentAskCenter::stop()
{
    if (m_listenFD >= 0) {
        m_io->unlisten();
        AgentAskSocket::remove(m_socketPath, m_socketID);
    }
    m_listenFD = -1;
    const QList<Pending> waiting = m_pending;
    for (const Pending &entry : waiting)
        answer(entry.id, AgentAskReply::pass());
}

void AgentAskCenter::intake(const AgentAskRequest &request, int fd)
{
    if (m_pending.size() >= maxPending) {
        qCInfo(lcAgentAsk, "ask: %s passed to the terminal (queue full)", qUtf8Printable(request.tool));
        sendReply(fd, AgentAskReply::pass());
        return;
    }
    Pending entry { QUuid::createUuid().toString(QUuid::WithoutBraces), request, AgentAskContent::make(request),
        QDateTime::currentDateTime(), fd };
    m_io->watch(fd, entry.id);
    m_pending.append(entry);
    refreshLockout();
    qCInfo(lcAgentAsk, "ask: %s %s waiting (%lld)", qUtf8Printable(agentAskKindRaw(request.kind)),
        qUtf8Printable(request.tool), qlonglong(m_pending.size()));
    emit changed();
    if (onAdd)
        onAdd(entry);
}

void AgentAskCenter::sendReply(int fd, const AgentAskReply &reply)
{
    const QByteArray line = reply.encoded();
    if (line.isEmpty())
        m_io->close(fd);
    else
        m_io->send(fd, line);
}

qsizetype AgentAskCenter::indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].id == id)
            return i;
    }
    return -1;
}

void AgentAskCenter::answer(const QString &id, const AgentAskReply &reply)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const Pending entry = m_pending.takeAt(index);
    sendReply(entry.fd, reply);
    forgetShown(id);
    refreshLockout();
    static const char *const actions[] = { "allow", "deny", "answer", "pass" };
    qCInfo(lcAgentAsk, "ask: %s %s from Quendle", qUtf8Printable(entry.request.tool), actions[int(reply.action)]);
    emit changed();
    if (onResolve)
        onResolve(entry, reply.action == AgentAskReply::Action::pass ? Outcome {} : Outcome { reply });
}

void AgentAskCenter::answeredElsewhere(const QString &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const Pending entry = m_pending.takeAt(index);
    m_io->close(entry.fd);
    forgetShown(id);
    refreshLockout();
    qCInfo(lcAgentAsk, "ask: %s answered elsewhere", qUtf8Printable(entry.request.tool));
    emit changed();
    if (onResolve)
        onResolve(entry, Outcome {});
}

std::optional<AgentAskCenter::Pending> AgentAskCenter::shown() const
{
    if (m_pending.isEmpty())
        return std::nullopt;
    if (m_shownID) {
        const qsizetype index = indexOf(*m_shownID);
        if (index >= 0)
            return m_pending[index];
    }
    return m_pending.first();
}

void AgentAskCenter::setShownID(const std::optional<QString> &id)
{
    if (id == m_shownID)
        return;
    m_shownID = id;
    if (m_page != 0)
        m_page = 0;
    refreshLockout();
    emit changed();
}

// The card starts over on its first page whenever the shown request changes.
void AgentAskCenter::forgetShown(const QString &id)
{
    if (m_shownID != id)
        return;
    m_shownID.reset();
    m_page = 0;
}

void AgentAskCenter::setLineDeadline(double seconds)
{
    m_io->setLineDeadline(seconds);
}

int AgentAskCenter::acceptRefusals() const
{
    return m_io->acceptRefusals();
}

void AgentAskCenter::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit changed();
}

void AgentAskCenter::refreshLockout()
{
    const std::optional<Pending> current = shown();
    m_lockout.show(current ? std::optional<QString>(current->id) : std::nullopt, uptime());
}

QList<AgentAskCenter::Pending> AgentAskCenter::sessionBatch() const
{
    QList<Pending> batch;
    const std::optional<Pending> current = shown();
    if (!current)
        return batch;
    for (const Pending &entry : m_pending) {
        if (entry.request.kind == AgentAskKind::permission && entry.content.assessed && !entry.content.risk
            && entry.request.sameSession(current->request))
            batch.append(entry);
    }
    return batch;
}

void AgentAskCenter::allowSessionBatch()
{
    const std::optional<Pending> current = shown();
    if (!current || !m_lockout.allows(current->id, uptime()))
        return;
    for (const Pending &entry : sessionBatch())
        answer(entry.id, AgentAskReply(AgentAskReply::Action::allow));
}

void AgentAskCenter::review(const QString &id)
{
    if (indexOf(id) < 0)
        return;
    setShownID(id);
    if (openPage)
        openPage();
}

bool AgentAskCenter::hasPending(const std::optional<QString> &session, const QString &project) const
{
    const bool bySession = session && !session->isEmpty();
    for (const Pending &entry : m_pending) {
        if (bySession ? entry.request.session == *session : entry.request.project == project)
            return true;
    }
    return false;
}

} // namespace quendle
