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

enum class Verdict { accepted, noDigests, noCredentials, notConsoleUser, unknownExecutable };

struct Peer {
    pid_t pid = 0;
    uid_t uid = 0;
};

// The kernel's credentials of the connected peer.
std::optional<Peer> credentials(int socketFd);
Verdict check(const Policy &policy, int socketFd);
Verdict check(const Policy &policy, const std::optional<Peer> &peer);
// The log line of a refusal.
QString describe(Verdict verdict);

} // namespace PeerCheck

} // namespace quendle
