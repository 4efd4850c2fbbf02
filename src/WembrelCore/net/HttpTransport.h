#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <optional>

namespace quendle {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Seconds for the whole exchange.
    double timeout = 30;
    friend bool operator==(const HttpRequest &, const HttpRequest &) = default;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    friend bool operator==(const HttpResponse &, const HttpResponse &) = default;
};

struct HttpError {
    enum class Kind { refused, transport, timeout };
    Kind kind = Kind::transport;
    // The transport's own numeric code (0 for refused requests).
    int code = 0;
    friend bool operator==(const HttpError &, const HttpError &) = default;
};

// A response, or why there is none.
struct HttpResult {
    std::optional<HttpResponse> response;
    HttpError error;
    explicit operator bool() const { return response.has_value(); }
    static HttpResult failure(HttpError::Kind kind, int code = 0) { return {std::nullopt, {kind, code}}; }
};

// Carries one request over the network. Blocking: background threads only.
// Implementations follow no redirect, keep no cookies or cache, never log a
// URL (a token can sit in its path) and stop at the request's time limit.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpResult perform(const HttpRequest &request) = 0;
};

} // namespace quendle
