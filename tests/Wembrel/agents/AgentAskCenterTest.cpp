#include "Wembrel/agents/AgentAskCenter.h"
#include "Wembrel/agents/AgentAskView.h"

#include "WembrelCore/agents/AgentAskSocket.h"

#include "DescriptorLimit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quendle {

namespace {

// Runs the main loop until the condition holds (or a generous limit passes).
template <class F> bool askCenterSpin(F done)
{
    QDeadlineTimer deadline(15000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

AgentAskRequest askCenterRequest(const QString &tool, const QString &input, const QString &session = "s1",
    AgentAskKind kind = AgentAskKind::permission)
{
    return AgentAskRequest(kind, session, QStringLiteral("proj"), QStringLiteral("/w"), std::nullopt, std::nullopt,
        std::nullopt, tool, input);
}

// One tool connection: sends the line, then waits for the reply line (absent: closed without one).
struct AskCenterClient {
    int fd = -1;
    std::future<std::optional<QByteArray>> reply;

    AskCenterClient(const QString &path, const QByteArray &line)
    {
        fd = AgentAskSocket::connect(path, 20).value_or(-1);
        const int socket = fd;
        reply = std::async(std::launch::async, [socket, line] {
            if (socket < 0 || !AgentAskSocket::writeLine(socket, line))
                return std::optional<QByteArray>();
            return AgentAskSocket::readLine(socket, AgentAskSocket::maxLine);
        });
    }
    AskCenterClient(const QString &path, const AgentAskRequest &request)
        : AskCenterClient(path, request.encoded())
    {
    }
    ~AskCenterClient()
    {
        if (fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);
            if (reply.valid())
                reply.wait();
            ::close(fd);
        }
    }

    std::optional<QByteArray> awaitReply()
    {
        askCenterSpin([this] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return reply.get();
    }
};

// A peer that connects and then sends one byte at a time, never a line feed,
// until it finds itself closed.
struct AskCenterTrickler {
    std::atomic<bool> stop = false;
    std::atomic<int> closed = 0;
    std::thread thread;

    AskCenterTrickler(const QString &path, int peers)
    {
        thread = std::thread([this, path, peers] {
            std::vector<int> fds;
            for (int i = 0; i < peers; ++i)
                fds.push_back(AgentAskSocket::connect(path, 20).value_or(-1));
            while (!stop && closed < peers) {
                for (int &fd : fds) {
                    if (fd >= 0 && ::send(fd, "{", 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN) {
                        ::close(fd);
                        fd = -1;
                        ++closed;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            for (const int fd : fds) {
                if (fd >= 0)
                    ::close(fd);
            }
        });
    }
    ~AskCenterTrickler()
    {
        stop = true;
        thread.join();
    }
};

class AgentAskCenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + QStringLiteral("/data/agent.sock");
        center.setClock([this] { return now; });
        center.onAdd = [this](const AgentAskCenter::Pending &) { ++added; };
        center.onResolve = [this](const AgentAskCenter::Pending &p, const AgentAskCenter::Outcome &o) {
            resolved.append({ p.request.tool, o });
        };
        center.start(path);
        ASSERT_TRUE(center.listening());
    }

    bool waitPending(qsizetype count)
    {
        return askCenterSpin([&] { return center.pending().size() == count; });
    }

    QTemporaryDir dir;
    QString path;
    double now = 100;
    int added = 0;
    QList<std::pair<QString, AgentAskCenter::Outcome>> resolved;
    // Last: its stop on destruction still reaches the hooks above.
    AgentAskCenter center;
};

} // namespace

TEST_F(AgentAskCenterTest, SocketIsTheOwnersOnly)
{
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(dir.path() + "/data").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);

    // A second start keeps the one socket.
    const auto id = AgentAskSocket::fileID(path);
    center.start(path);
    EXPECT_EQ(AgentAskSocket::fileID(path), id);
}

TEST_F(AgentAskCenterTest, RepliesGoBackOnTheirConnection)
{
    const QList<AgentAskReply> replies {
        AgentAskReply(AgentAskReply::Action::allow, std::nullopt, std::nullopt, true),
        AgentAskReply(AgentAskReply::Action::deny, QStringLiteral("not now")),
        AgentAskReply(AgentAskReply::Action::answer, std::nullopt, QMap<QString, QString> { { "Which?", "A" } }),
        AgentAskReply::pass(),
    };
    for (const AgentAskReply &reply : replies) {
        resolved.clear();
        AskCenterClient client(path, askCenterRequest("Bash", R"({"command":"ls"})"));
        ASSERT_TRUE(waitPending(1));
        const AgentAskCenter::Pending entry = center.pending().first();
        EXPECT_EQ(entry.content.title, "Run a command?");
        EXPECT_EQ(entry.id.size(), 36);
        center.answer(entry.id, reply);
        EXPECT_TRUE(center.pending().isEmpty());
        const std::optional<QByteArray> line = client.awaitReply();
        ASSERT_TRUE(line);
        EXPECT_EQ(AgentAskReply::decode(*line), reply);
        ASSERT_EQ(resolved.size(), 1);
        if (reply.action == AgentAskReply::Action::pass)
            EXPECT_TRUE(resolved[0].second.elsewhere());
        else
            EXPECT_EQ(resolved[0].second.answered, reply);
        // A second answer to the same id finds nothing.
        center.answer(entry.id, reply);
        EXPECT_EQ(resolved.size(), 1);
    }
    EXPECT_EQ(added, 4);
}

TEST_F(AgentAskCenterTest, BadRequestsAreClosedWithoutReply)
{
    AgentAskRequest v2 = askCenterRequest("Bash", "{}");
    v2.v = 2;
    const QList<QByteArray> lines {
        QByteArray("{\"v\":1,\"kind\":\"Plan\"}"),
        QByteArray("not json"),
        v2.encoded(),
        QByteArray(int(AgentAskSocket::maxLine) + 10, 'x'),
    };
    for (const QByteArray &line : lines) {
        AskCenterClient client(path, line);
        EXPECT_EQ(client.awaitReply(), std::nullopt);
    }
    EXPECT_TRUE(center.pending().isEmpty());
    EXPECT_EQ(added, 0);
}

TEST_F(AgentAskCenterTest, TwentyOneRequestsPassTheLastAtOnce)
{
    std::vector<std::unique_ptr<AskCenterClient>> clients;
    for (int i = 0; i < AgentAskCenter::maxPending; ++i) {
        clients.push_back(std::make_unique<AskCenterClient>(path, askCenterRequest("Bash", "{}")));
        ASSERT_TRUE(waitPending(i + 1));
    }
    AskCenterClient extra(path, askCenterRequest("Grep", "{}"));
    const std::optional<QByteArray> line = extra.awaitReply();
    ASSERT_TRUE(line);
    EXPECT_EQ(AgentAskReply::decode(*line), AgentAskReply::pass());
    EXPECT_EQ(center.pending().size(), AgentAskCenter::maxPending);
    EXPECT_EQ(added, AgentAskCenter::maxPending);

    // Stopping passes every waiting tool and removes the socket this process made.
    center.stop();
    EXPECT_FALSE(center.listening());
    EXPECT_TRUE(center.pending().isEmpty());
    for (auto &client : clients)
        EXPECT_EQ(AgentAskReply::decode(client->awaitReply().value_or("")), AgentAskReply::pass());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(AgentAskCenterTest, StopLeavesAnotherProcessesSocket)
{
    ::unlink(QFile::encodeName(path).constData());
    const std::optional<int> other = AgentAskSocket::listen(path);
    ASSERT_TRUE(other);
    center.stop();
    EXPECT_TRUE(QFileInfo::exists(path));
    ::close(*other);
}

TEST_F(AgentAskCenterTest, AToolThatHangsUpLeavesTheQueue)
{
    auto first = std::make_unique<AskCenterClient>(path, askCenterRequest("Bash", "{}"));
    ASSERT_TRUE(waitPending(1));
    AskCenterClient second(path, askCenterRequest("Grep", "{}"));
    ASSERT_TRUE(waitPending(2));
    center.setShownID(center.pending().first().id);
    center.setPage(1);
    first.reset(); // the terminal answered first
    ASSERT_TRUE(waitPending(1));
    EXPECT_EQ(center.shownID(), std::nullopt);
    EXPECT_EQ(center.page(), 0) << "the next request starts on its first page";
    EXPECT_EQ(center.shown()->request.tool, "Grep");
    ASSERT_EQ(resolved.size(), 1);
    EXPECT_TRUE(resolved[0].second.elsewhere());
}

TEST_F(AgentAskCenterTest, ARunningCheckThatSendsNothingLeavesNoTrace)
{
    // Tools ask "is the app running" by connecting and closing at once, many at a time.
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(AgentAskSocket::accepts(path));
    AskCenterClient client(path, askCenterRequest("Bash", "{}"));
    ASSERT_TRUE(waitPending(1));
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(resolved.isEmpty());
    center.stop();
    EXPECT_FALSE(AgentAskSocket::accepts(path));
}

TEST_F(AgentAskCenterTest, ShownRequestPageAndLockout)
{
    AskCenterClient a(path, askCenterRequest("Bash", "{}"));
    ASSERT_TRUE(waitPending(1));
    AskCenterClient b(path, askCenterRequest("Grep", "{}"));
    ASSERT_TRUE(waitPending(2));
    const QString idA = center.pending()[0].id;
    const QString idB = center.pending()[1].id;
    EXPECT_EQ(center.lockout().id, idA);

    now = 200;
    center.setShownID(idB);
    center.setPage(2);
    EXPECT_EQ(center.lockout(), (AgentAskLockout { idB, 200 }));
    // Answering one that is not shown leaves the card alone.
    center.answer(idA, AgentAskReply(AgentAskReply::Action::deny));
    EXPECT_EQ(center.shownID(), idB);
    EXPECT_EQ(center.page(), 2);
    center.setShownID(std::nullopt);
    EXPECT_EQ(center.page(), 0);
    EXPECT_TRUE(center.hasPending(QString(), "proj"));
    EXPECT_FALSE(center.hasPending(QStringLiteral("other"), "proj"));
    EXPECT_TRUE(center.hasPending(QStringLiteral("s1"), "elsewhere"));

    // Answering the shown request starts the next one on its first page.
    AskCenterClient c(path, askCenterRequest("Read", "{}"));
    ASSERT_TRUE(waitPending(2));
    center.setShownID(idB);
    center.setPage(1);
    center.answer(idB, AgentAskReply(AgentAskReply::Action::allow));
    EXPECT_EQ(center.shownID(), std::nullopt);
    EXPECT_EQ(center.page(), 0);
}

TEST_F(AgentAskCenterTest, AllowAllTakesOnlySafeRequestsOfTheShownSession)
{
    AgentAskRequest edit = askCenterRequest("Edit", R"({"file_path":"/w/a.c","old_string":"a","new_string":"b"})");
    const QList<AgentAskRequest> requests {
        askCenterRequest("Bash", R"({"command":"ls"})"),
        askCenterRequest("Bash", R"({"command":"rm -rf x"})"),
        askCenterRequest("AskUserQuestion", "{}", "s1", AgentAskKind::question),
        askCenterRequest("Bash", R"({"command":"ls"})", "s2"),
        askCenterRequest("Grep", "{}"),
        edit,
    };
    std::vector<std::unique_ptr<AskCenterClient>> clients;
    for (const AgentAskRequest &r : requests) {
        clients.push_back(std::make_unique<AskCenterClient>(path, r));
        ASSERT_TRUE(waitPending(qsizetype(clients.size())));
    }
    EXPECT_EQ(center.sessionBatch().size(), 2);
    now = 100.5;
    center.allowSessionBatch();
    EXPECT_EQ(center.pending().size(), 6);
    now = 101;
    center.allowSessionBatch();
    EXPECT_EQ(center.pending().size(), 4);
    const AgentAskReply allow(AgentAskReply::Action::allow);
    EXPECT_EQ(AgentAskReply::decode(clients[0]->awaitReply().value_or("")), allow);
    EXPECT_EQ(AgentAskReply::decode(clients[5]->awaitReply().value_or("")), allow);
}

TEST_F(AgentAskCenterTest, TheCardIgnoresAllowsJustAfterARequestCameOn)
{
    AgentAskView view(center);
    AskCenterClient client(path, askCenterRequest("Bash", R"({"command":"ls"})"));
    ASSERT_TRUE(waitPending(1));
    EXPECT_EQ(view.card().title, "Run a command?");
    now = 100.5;
    view.press(AgentAskCard::Control::allow);
    EXPECT_EQ(center.pending().size(), 1);
    view.press(AgentAskCard::Control::hold); // the hold is not held back
    EXPECT_EQ(AgentAskReply::decode(client.awaitReply().value_or("")), AgentAskReply(AgentAskReply::Action::allow));
    EXPECT_FALSE(view.card().shown);

    now = 102;
    AskCenterClient second(path, askCenterRequest("Bash", R"({"command":"ls"})"));
    ASSERT_TRUE(waitPending(1));
    view.press(AgentAskCard::Control::sessionAllow);
    EXPECT_EQ(center.pending().size(), 1);
    now = 103;
    view.press(AgentAskCard::Control::sessionAllow);
    EXPECT_EQ(AgentAskReply::decode(second.awaitReply().value_or("")),
        AgentAskReply(AgentAskReply::Action::allow, std::nullopt, std::nullopt, true));
}

// 2,500 silent peers (from another process) and 100 that trickle bytes: the
// centre holds few of them, descriptors remain for the rest of the app, and a
// real request is still taken at once.
TEST_F(AgentAskCenterTest, SilentAndSlowPeersNeitherUseUpDescriptorsNorHoldUpARequest)
{
    int ready[2];
    int hold[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(hold, O_CLOEXEC), 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only plain system calls after a fork of a threaded process.
        int connected = 0;
        for (int i = 0; i < 2500; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const timeval guard { 20, 0 };
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
                ++connected;
            else
                ::close(fd);
        }
        [[maybe_unused]] ssize_t n = ::write(ready[1], &connected, sizeof connected);
        char byte = 0;
        n = ::read(hold[0], &byte, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    {
        const ScopedDescriptorLimit limit(300);
        AskCenterTrickler slow(path, 100);
        const bool flooded = askCenterSpin([&] {
            pollfd p { ready[0], POLLIN, 0 };
            return ::poll(&p, 1, 0) > 0;
        });
        if (flooded) {
            const int spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            EXPECT_GE(spare, 0) << "descriptors left for the rest of the app";
            if (spare >= 0)
                ::close(spare);
            AskCenterClient client(path, askCenterRequest("Bash", R"({"command":"ls"})"));
            EXPECT_TRUE(waitPending(1));
        }
        EXPECT_TRUE(flooded) << "the silent peers could connect";
    }
    ::close(hold[1]);
    if (::waitpid(child, nullptr, WNOHANG) != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    ::close(ready[0]);
}

// The whole line has a deadline, however steadily its bytes come; a long line
// that arrives in many reads within it is taken whole.
TEST_F(AgentAskCenterTest, ARequestLineHasADeadline)
{
    center.setLineDeadline(0.3);
    {
        AskCenterTrickler slow(path, 1);
        EXPECT_TRUE(askCenterSpin([&] { return slow.closed == 1; }));
    }
    center.setLineDeadline(AgentAskCenter::receiveSeconds);
    const QString input = R"({"command":")" + QString(300000, QLatin1Char('a')) + R"("})";
    AskCenterClient client(path, askCenterRequest("Bash", input));
    ASSERT_TRUE(waitPending(1));
    EXPECT_EQ(center.pending().first().request.input, input);
}

// Out of descriptors, accepting pauses instead of spinning, and the waiting
// tool is taken once descriptors are free again.
TEST_F(AgentAskCenterTest, RunningOutOfDescriptorsPausesAccepting)
{
    std::unique_ptr<AskCenterClient> client;
    {
        const ScopedDescriptorLimit limit(16);
        const std::vector<int> hogs = takeDescriptors(1);
        client = std::make_unique<AskCenterClient>(path, askCenterRequest("Bash", "{}"));
        EXPECT_LT(::open("/dev/null", O_RDONLY | O_CLOEXEC), 0) << "no descriptor left";
        const bool refused = askCenterSpin([&] { return center.acceptRefusals() >= 1; });
        for (const int fd : hogs)
            ::close(fd);
        ASSERT_TRUE(refused);
    }
    EXPECT_TRUE(waitPending(1));
    // A spinning accept counts thousands in the time this test takes.
    EXPECT_LT(center.acceptRefusals(), 40);
}

TEST_F(AgentAskCenterTest, APeerOfAnotherUserIsRefused)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    // Open the door wide so only the peer check stands in the way.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(dir.path() + "/data").constData(), 0755);
    ::chmod(QFile::encodeName(path).constData(), 0777);
    const QByteArray line = askCenterRequest("Bash", "{}").encoded();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const std::optional<int> fd = AgentAskSocket::connect(path, 10);
        if (!fd)
            ::_exit(4);
        AgentAskSocket::writeLine(*fd, line);
        ::_exit(AgentAskSocket::readLine(*fd, AgentAskSocket::maxLine) ? 1 : 0);
    }
    int status = -1;
    askCenterSpin([&] { return ::waitpid(child, &status, WNOHANG) == child; });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0); // connected, then closed without a reply
    QCoreApplication::processEvents();
    EXPECT_TRUE(center.pending().isEmpty());
}

} // namespace quendle
