#include "Wembrel/agents/AgentAskCenter.h"

#include "WembrelCore/agents/AgentAskMetrics.h"
#include "WembrelCore/foundation/GlobalQueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

Q_LOGGING_CATEGORY(lcAgentAsk, "com.quendle.ai.ask")

namespace quendle {

// The centre's socket thread: accepts connections, watches waiting ones for the
// tool going away, and writes replies. Every descriptor is closed here, so a
// watched number is never reused while still watched.
class AgentAskIO : public std::enable_shared_from_this<AgentAskIO> {
public:
    explicit AgentAskIO(AgentAskCenter *target) : m_target(target)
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
            m_commands.push_back(Command{Command::Kind::quit, -1, {}, {}});
        }
        wake();
        m_thread.join();
        ::close(m_wake);
    }

    void listen(int fd) { post(Command{Command::Kind::listen, fd, {}, {}}); }
    void unlisten() { post(Command{Command::Kind::unlisten, -1, {}, {}}); }
    void watch(int fd, const QString &id) { post(Command{Command::Kind::watch, fd, id, {}}); }
    void send(int fd, const QByteArray &line) { post(Command{Command::Kind::send, fd, {}, line}); }
    void close(int fd) { post(Command{Command::Kind::close, fd, {}, {}}); }

    // From a reader on the global queue: hand a request to the centre, if it is still there.
    void deliver(const AgentAskRequest &request, int fd)
    {
        std::lock_guard lock(m_mutex);
        if (!m_target) {
            ::close(fd);
            return;
        }
        AgentAskCenter *target = m_target;
        QMetaObject::invokeMethod(
            target, [target, request, fd] { target->intake(request, fd); }, Qt::QueuedConnection);
    }

private:
    struct Command {
        enum class Kind { listen, unlisten, watch, send, close, quit };
        Kind kind;
        int fd;
        QString id;
        QByteArray line;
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
                break;
            case Command::Kind::watch:
                m_watched.insert(c.fd, c.id);
                break;
            case Command::Kind::send:
                m_watched.remove(c.fd);
                AgentAskSocket::writeLine(c.fd, c.line);
                ::close(c.fd);
                break;
            case Command::Kind::close:
                m_watched.remove(c.fd);
                ::close(c.fd);
                break;
            case Command::Kind::quit:
                going = false;
                break;
            }
        }
        return going;
    }

    void acceptAll()
    {
        for (;;) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            std::weak_ptr<AgentAskIO> weak = weak_from_this();
            GlobalQueue::async(GlobalQueue::Quality::userInitiated, [weak, fd] { readRequest(weak, fd); });
        }
    }

    static void readRequest(const std::weak_ptr<AgentAskIO> &weak, int fd)
    {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        timeval limit{};
        limit.tv_sec = time_t(AgentAskCenter::receiveSeconds);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        // A tool that stops reading must not hold the socket thread for long.
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        // Nothing is read from a peer of another user.
        if (!AgentAskSocket::sameUser(fd)) {
            ::close(fd);
            return;
        }
        const std::optional<QByteArray> line = AgentAskSocket::readLine(fd, AgentAskSocket::maxLine);
        const std::optional<AgentAskRequest> request =
            line ? AgentAskRequest::decode(*line) : std::optional<AgentAskRequest>();
        if (!request || request->v != 1) {
            ::close(fd);
            return;
        }
        if (const std::shared_ptr<AgentAskIO> io = weak.lock())
            io->deliver(*request, fd);
        else
            ::close(fd);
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

    void run()
    {
        for (;;) {
            std::vector<pollfd> fds;
            fds.push_back(pollfd{m_wake, POLLIN, 0});
            if (m_listen >= 0)
                fds.push_back(pollfd{m_listen, POLLIN, 0});
            for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
                fds.push_back(pollfd{it.key(), POLLIN, 0});
            if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0 && errno != EINTR)
                break;
            for (const pollfd &p : fds) {
                if (!p.revents)
                    continue;
                if (p.fd == m_wake) {
                    uint64_t count = 0;
                    [[maybe_unused]] const ssize_t n = ::read(m_wake, &count, sizeof count);
                } else if (p.fd == m_listen) {
                    acceptAll();
                } else if (m_watched.contains(p.fd)) {
                    checkWatched(p.fd);
                }
            }
            if (!runCommands())
                break;
        }
        if (m_listen >= 0)
            ::close(m_listen);
        for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
            ::close(it.key());
        m_watched.clear();
    }

    std::mutex m_mutex;
    AgentAskCenter *m_target;
    std::vector<Command> m_commands;
    std::thread m_thread;
    int m_wake = -1;
    // Owned by the socket thread.
    int m_listen = -1;
    QHash<int, QString> m_watched;

    friend class AgentAskCenter;
};

AgentAskCenter::AgentAskCenter(QObject *parent) : QObject(parent), m_io(std::make_shared<AgentAskIO>(this))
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
    Pending entry{QUuid::createUuid().toString(QUuid::WithoutBraces), request, AgentAskContent::make(request),
                  QDateTime::currentDateTime(), fd};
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
    if (m_shownID == id)
        m_shownID.reset();
    refreshLockout();
    static const char *const actions[] = {"allow", "deny", "answer", "pass"};
    qCInfo(lcAgentAsk, "ask: %s %s from Quendle", qUtf8Printable(entry.request.tool), actions[int(reply.action)]);
    emit changed();
    if (onResolve)
        onResolve(entry, reply.action == AgentAskReply::Action::pass ? Outcome{} : Outcome{reply});
}

void AgentAskCenter::answeredElsewhere(const QString &id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const Pending entry = m_pending.takeAt(index);
    m_io->close(entry.fd);
    if (m_shownID == id)
        m_shownID.reset();
    refreshLockout();
    qCInfo(lcAgentAsk, "ask: %s answered elsewhere", qUtf8Printable(entry.request.tool));
    emit changed();
    if (onResolve)
        onResolve(entry, Outcome{});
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
