#pragma once

#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace quendle {

// The head of a response: status, headers (names lower-cased) and where the body starts.
struct HTTPHead {
    int status = 0;
    QHash<QString, QString> headers;
    qsizetype bodyOffset = 0;
    bool isChunked() const;
    friend bool operator==(const HTTPHead &, const HTTPHead &) = default;
};

// A whole HTTP/1.1 response with its body unframed.
struct HTTPResponse {
    int status = 0;
    QHash<QString, QString> headers;
    QByteArray body;

    std::optional<QString> header(const QString &name) const;

    static std::variant<HTTPResponse, HTTPError> parse(const QByteArray &data);
    static bool isComplete(const QByteArray &data);
    // Nothing yet (more bytes needed), the head, or why it cannot be read.
    static std::variant<std::monostate, HTTPHead, HTTPError> parseHead(const QByteArray &data);

    friend bool operator==(const HTTPResponse &, const HTTPResponse &) = default;
};

// Why a request to the engine failed.
struct UnixHTTPError {
    enum class Kind { connectFailed, http, invalidRequest, timeout, io };
    Kind kind = Kind::io;
    int errnoValue = 0; // connectFailed
    HTTPError http = HTTPError::malformed; // http

    static UnixHTTPError connectFailed(int e) { return { Kind::connectFailed, e, HTTPError::malformed }; }
    static UnixHTTPError fromHTTP(HTTPError e) { return { Kind::http, 0, e }; }
    static UnixHTTPError of(Kind k) { return { k, 0, HTTPError::malformed }; }
    friend bool operator==(const UnixHTTPError &, const UnixHTTPError &) = default;
};

// How a stream ended.
enum class StreamEnd { closed, cancelled, failed };

// A small HTTP/1.1 client for a server on a Unix stream socket: one request per
// connection, no body, no TLS. Both calls block; call them off the main thread.
namespace UnixHTTPClient {

inline constexpr int maxPathLength = 2047;
inline constexpr int maxSocketPathBytes = 103;
inline constexpr int maxHeadBytes = 65536;
inline constexpr int readSize = 65536;
inline constexpr qsizetype maxResponseBytes = 16777215;
inline constexpr int maxChunkLineBytes = 1024;
inline constexpr qint64 maxChunkSize = 0x3FFFFFF;
inline constexpr int cancelCheckMs = 250;
inline constexpr double streamTimeout = 5;

bool isAllowedRequest(const QString &method, const QString &path);
// A connected descriptor, owned by the caller.
std::variant<int, UnixHTTPError> connect(const QString &socketPath, double timeout);
std::optional<UnixHTTPError> sendRequest(int fd, const QString &method, const QString &path);

std::variant<HTTPResponse, UnixHTTPError> request(
    const QString &socket, const QString &method, const QString &path, double timeout);
StreamEnd stream(const QString &socket, const QString &path, const std::function<bool()> &isCancelled,
    const std::function<void(const QByteArray &)> &onChunk);

} // namespace UnixHTTPClient

} // namespace quendle
