#pragma once

#include <QByteArray>

#include <optional>

namespace quendle {

// The daemon's calls over its Unix socket. A connection is one client: it sends
// one JSON request line at a time and gets one reply line, a ClosedLidHelperStatus,
// for each. A hold belongs to the connection that took it and ends when it closes.
namespace ClosedLidHelperProtocol {

enum class Call { hold, renew, release, status, allowSleep };

struct Request {
    Call call = Call::status;
    // Hold terms; the daemon clamps them, so any value may be sent.
    qint64 leaseSeconds = 0;
    qint64 hardDeadlineSeconds = 0;
    qint64 batteryFloor = 0;
    friend bool operator==(const Request &, const Request &) = default;
};

// A request line longer than this (line feed included) is refused whole.
inline constexpr qsizetype maxLine = 4096;
// Seconds a client waits for a reply.
inline constexpr double replyTimeout = 10;

// One line: compact JSON and a line feed.
QByteArray encodeRequest(const Request &request);
// None for anything but a whole, known request (a trailing line feed is allowed).
std::optional<Request> decodeRequest(const QByteArray &line);

} // namespace ClosedLidHelperProtocol

} // namespace quendle
