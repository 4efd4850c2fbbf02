#include "WembrelClosedLidHelper/PeerCheck.h"

#include "ClosedLidKit/HelperTrust.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

// Kernels from 6.5 on hand out a pidfd of the peer as of its connect.
constexpr int peerPidfdOption = 77;

int peerPidfd(int socketFd, pid_t pid)
{
    int fd = -1;
    socklen_t length = sizeof fd;
    if (::getsockopt(socketFd, SOL_SOCKET, peerPidfdOption, &fd, &length) == 0 && length == sizeof fd && fd >= 0)
        return fd;
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

// Signal 0 through the pidfd: ESRCH once that very process has ended (EPERM
// only says it lives and is not ours to signal).
bool alive(int pidfd)
{
    return pidfd >= 0 && (::syscall(SYS_pidfd_send_signal, pidfd, 0, nullptr, 0) == 0 || errno == EPERM);
}

} // namespace

PeerCheck::Identity::Identity(Identity &&other) noexcept
    : m_peer(other.m_peer), m_pidfd(std::exchange(other.m_pidfd, -1)), m_started(other.m_started)
{}

PeerCheck::Identity &PeerCheck::Identity::operator=(Identity &&other) noexcept
{
    if (this != &other) {
        if (m_pidfd >= 0)
            ::close(m_pidfd);
        m_peer = other.m_peer;
        m_pidfd = std::exchange(other.m_pidfd, -1);
        m_started = other.m_started;
    }
    return *this;
}

PeerCheck::Identity::~Identity()
{
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

std::optional<PeerCheck::Peer> PeerCheck::credentials(int socketFd)
{
    ucred cred{};
    socklen_t length = sizeof cred;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof cred || cred.pid <= 0)
        return std::nullopt;
    return Peer{cred.pid, cred.uid};
}

unsigned long long PeerCheck::startTime(const QString &procRoot, pid_t pid)
{
    QFile file(procRoot + u'/' + QString::number(pid) + u"/stat"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.read(4096);
    // The name in parentheses may hold blanks and ")": count from the last one.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    // Fields from 3 (state) on; the start time is field 22.
    if (fields.size() < 20)
        return 0;
    bool ok = false;
    const unsigned long long started = fields.at(19).toULongLong(&ok);
    return ok ? started : 0;
}

PeerCheck::Verdict PeerCheck::admit(const Policy &policy, int socketFd, Identity *identity)
{
    const std::optional<Peer> peer = credentials(socketFd);
    if (policy.allowedDigests.isEmpty() || !peer)
        return check(policy, peer);
    const int pidfd = peerPidfd(socketFd, peer->pid);
    Identity held(*peer, pidfd, startTime(policy.procRoot, peer->pid));
    if (pidfd < 0 || held.started() == 0)
        return Verdict::peerChanged;
    const Verdict verdict = check(policy, peer);
    if (verdict != Verdict::accepted)
        return verdict;
    // The digest was of this process only if it lived through the read.
    if (!alive(pidfd) || startTime(policy.procRoot, peer->pid) != held.started())
        return Verdict::peerChanged;
    if (identity)
        *identity = std::move(held);
    return Verdict::accepted;
}

PeerCheck::Verdict PeerCheck::check(const Policy &policy, const std::optional<Peer> &peer)
{
    // A build that knows no client executable trusts nobody.
    if (policy.allowedDigests.isEmpty())
        return Verdict::noDigests;
    if (!peer)
        return Verdict::noCredentials;
    const std::optional<uid_t> console = policy.consoleUid ? policy.consoleUid() : std::nullopt;
    if (!console || *console != peer->uid)
        return Verdict::notConsoleUser;
    const auto digest =
        HelperTrust::sha256OfFile(policy.procRoot + u'/' + QString::number(peer->pid) + u"/exe"_s, true);
    if (!digest || !policy.allowedDigests.contains(*digest))
        return Verdict::unknownExecutable;
    return Verdict::accepted;
}

bool PeerCheck::sentByAdmittedPeer(const Policy &policy, const Identity &identity, const Peer &sender)
{
    // Another process holding the connection (a child that kept it across
    // the admitted process's exec) sends under its own pid.
    return sender.pid == identity.peer().pid && sender.uid == identity.peer().uid && alive(identity.pidfd())
        && startTime(policy.procRoot, sender.pid) == identity.started();
}

QString PeerCheck::describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::accepted: return u"accepted a client"_s;
    case Verdict::noDigests: return u"unsigned helper: refusing connections"_s;
    case Verdict::noCredentials: return u"refused a client: no peer credentials"_s;
    case Verdict::notConsoleUser: return u"refused a client: not the console user"_s;
    case Verdict::unknownExecutable: return u"refused a client: unknown executable"_s;
    case Verdict::peerChanged: return u"refused a client: the process changed during the check"_s;
    }
    return {};
}

} // namespace quendle
