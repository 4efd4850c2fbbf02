#include "WembrelClosedLidHelper/PeerCheck.h"

#include "ClosedLidKit/HelperTrust.h"

#include <sys/socket.h>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

std::optional<PeerCheck::Peer> PeerCheck::credentials(int socketFd)
{
    ucred cred{};
    socklen_t length = sizeof cred;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof cred || cred.pid <= 0)
        return std::nullopt;
    return Peer{cred.pid, cred.uid};
}

PeerCheck::Verdict PeerCheck::check(const Policy &policy, int socketFd)
{
    return check(policy, credentials(socketFd));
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

QString PeerCheck::describe(Verdict verdict)
{
    switch (verdict) {
    case Verdict::accepted: return u"accepted a client"_s;
    case Verdict::noDigests: return u"unsigned helper: refusing connections"_s;
    case Verdict::noCredentials: return u"refused a client: no peer credentials"_s;
    case Verdict::notConsoleUser: return u"refused a client: not the console user"_s;
    case Verdict::unknownExecutable: return u"refused a client: unknown executable"_s;
    }
    return {};
}

} // namespace quendle
