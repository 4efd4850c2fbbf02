#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

namespace quendle {

// Who may talk to the daemon: the user at the console, running the app build
// whose executable digest was compiled into the daemon.
namespace PeerCheck {

struct Policy {
    // The uid of the seat's active session; none when nobody is at the console.
    std::function<std::optional<uid_t>()> consoleUid;
    // Lower-case SHA-256 digests of the accepted client executables.
    QList<QByteArray> allowedDigests;
    QString procRoot = QStringLiteral("/proc");
};

enum class Verdict { accepted, noDigests, noCredentials, notConsoleUser, unknownExecutable, peerChanged };

struct Peer {
    pid_t pid = 0;
    uid_t uid = 0;
};

// The peer a connection was accepted for, held so that its pid cannot name
// another process later: a pidfd and the start time of the process.
class Identity
{
public:
    Identity() = default;
    Identity(Peer peer, int pidfd, unsigned long long started) : m_peer(peer), m_pidfd(pidfd), m_started(started) {}
    Identity(Identity &&other) noexcept;
    Identity &operator=(Identity &&other) noexcept;
    Identity(const Identity &) = delete;
    Identity &operator=(const Identity &) = delete;
    ~Identity();

    const Peer &peer() const { return m_peer; }
    int pidfd() const { return m_pidfd; }
    unsigned long long started() const { return m_started; }

private:
    Peer m_peer;
    int m_pidfd = -1;
    unsigned long long m_started = 0;
};

// The kernel's credentials of the connected peer (as of its connect).
std::optional<Peer> credentials(int socketFd);
// Checks the connected peer and, when accepted, holds it in `identity`: the
// executable is read while a pidfd holds the process, and the process must be
// the same one (alive, same start time) before and after the read.
Verdict admit(const Policy &policy, int socketFd, Identity *identity);
// The console user and the executable digest of a peer, as they are now.
Verdict check(const Policy &policy, const std::optional<Peer> &peer);
// A request's sender, as the kernel passed it with the bytes: the process that
// was admitted, still alive and still the same process.
bool sentByAdmittedPeer(const Policy &policy, const Identity &identity, const Peer &sender);
// Field 22 of PROC/PID/stat: when the process started, in clock ticks; 0 when unknown.
unsigned long long startTime(const QString &procRoot, pid_t pid);
// The log line of a refusal.
QString describe(Verdict verdict);

} // namespace PeerCheck

} // namespace quendle
