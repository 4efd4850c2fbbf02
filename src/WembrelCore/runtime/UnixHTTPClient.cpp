#include "WembrelCore/runtime/UnixHTTPClient.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quendle {

namespace unixhttp {

const QByteArray crlf("\r\n");
const QByteArray headEnd("\r\n\r\n");

QString trimSpacesTabs(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from] == u' ' || text[from] == u'\t'))
        ++from;
    while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\t'))
        --to;
    return text.mid(from, to - from).toString();
}

// A whole number in the given base with an optional sign, nothing else.
std::optional<qint64> readInteger(QStringView text, int base)
{
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text[0] == u'+' || text[0] == u'-') {
        negative = text[0] == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - '0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - 'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
    }
    return negative ? -value : value;
}

void closeFd(int fd)
{
    while (::close(fd) < 0 && errno == EINTR) { }
}

class FdCloser {
public:
    explicit FdCloser(int fd)
        : m_fd(fd)
    {
    }
    ~FdCloser() { closeFd(m_fd); }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int m_fd;
};

} // namespace unixhttp

bool HTTPHead::isChunked() const
{
    return headers.value(QStringLiteral("transfer-encoding")).toLower().contains(QLatin1String("chunked"));
}

std::optional<QString> HTTPResponse::header(const QString &name) const
{
    auto it = headers.constFind(name.toLower());
    if (it == headers.constEnd())
        return std::nullopt;
    return *it;
}

std::variant<std::monostate, HTTPHead, HTTPError> HTTPResponse::parseHead(const QByteArray &data)
{
    // Nothing past the largest head can hold its end.
    const qsizetype h = QByteArrayView(data)
                            .first(std::min<qsizetype>(data.size(), UnixHTTPClient::maxHeadBytes + 4))
                            .indexOf(unixhttp::headEnd);
    if (h < 0)
        return data.size() <= UnixHTTPClient::maxHeadBytes ? std::variant<std::monostate, HTTPHead, HTTPError> {}
                                                           : HTTPError::headersTooLarge;
    if (h > UnixHTTPClient::maxHeadBytes)
        return HTTPError::headersTooLarge;

    const QString text = QString::fromUtf8(data.constData(), h);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const QStringList parts = lines.first().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 2 || !parts[0].startsWith(QLatin1String("HTTP/1.")))
        return HTTPError::malformed;
    const auto status = unixhttp::readInteger(parts[1], 10);
    if (!status || *status < 100 || *status > 599)
        return HTTPError::malformed;

    HTTPHead head;
    head.status = int(*status);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        head.headers.insert(unixhttp::trimSpacesTabs(QStringView(line).first(colon)).toLower(),
            unixhttp::trimSpacesTabs(QStringView(line).mid(colon + 1)));
    }
    head.bodyOffset = h + 4;
    return head;
}

bool HTTPResponse::isComplete(const QByteArray &data)
{
    const auto parsed = parseHead(data);
    const auto *head = std::get_if<HTTPHead>(&parsed);
    if (!head)
        return false;
    if (head->status == 204 || head->status == 304)
        return true;
    if (head->isChunked()) {
        HTTPStreamDecoder decoder;
        if (std::holds_alternative<HTTPError>(decoder.feed(data)))
            return false;
        return decoder.finished;
    }
    auto length = head->headers.constFind(QStringLiteral("content-length"));
    if (length == head->headers.constEnd())
        return false;
    const auto value = unixhttp::readInteger(*length, 10);
    return value && *value >= 0 && data.size() - head->bodyOffset >= *value;
}

std::variant<HTTPResponse, HTTPError> HTTPResponse::parse(const QByteArray &data)
{
    auto parsed = parseHead(data);
    if (auto *error = std::get_if<HTTPError>(&parsed))
        return *error;
    auto *head = std::get_if<HTTPHead>(&parsed);
    if (!head)
        return HTTPError::incomplete;

    HTTPResponse response;
    response.status = head->status;
    const bool chunked = head->isChunked();
    response.headers = std::move(head->headers);
    if (chunked) {
        HTTPStreamDecoder decoder;
        auto pieces = decoder.feed(data);
        if (auto *error = std::get_if<HTTPError>(&pieces))
            return *error;
        for (const QByteArray &piece : std::get<QList<QByteArray>>(pieces))
            response.body += piece;
        return response;
    }
    auto length = response.headers.constFind(QStringLiteral("content-length"));
    if (length != response.headers.constEnd()) {
        const auto value = unixhttp::readInteger(*length, 10);
        if (!value || *value < 0)
            return HTTPError::malformed;
        if (data.size() - head->bodyOffset < *value)
            return HTTPError::incomplete;
        response.body = data.mid(head->bodyOffset, *value);
        return response;
    }
    response.body = data.mid(head->bodyOffset);
    return response;
}

std::variant<QList<QByteArray>, HTTPError> HTTPStreamDecoder::feed(const QByteArray &data)
{
    QList<QByteArray> pieces;
    if (finished)
        return pieces;
    buffer += data;

    if (!status) {
        auto parsed = HTTPResponse::parseHead(buffer);
        if (auto *error = std::get_if<HTTPError>(&parsed))
            return *error;
        auto *head = std::get_if<HTTPHead>(&parsed);
        if (!head)
            return pieces;
        status = head->status;
        chunked = head->isChunked();
        buffer.remove(0, head->bodyOffset);
    }

    if (!chunked) {
        if (!buffer.isEmpty()) {
            pieces.append(buffer);
            buffer.clear();
        }
        return pieces;
    }

    // Consumed bytes are counted and removed once, so a long run of small chunks stays linear.
    qsizetype at = 0;
    auto consume = [&] {
        buffer.remove(0, at);
        at = 0;
    };
    for (;;) {
        if (needChunkBytes) {
            const qint64 n = *needChunkBytes;
            if (buffer.size() - at < n + 2) {
                consume();
                return pieces;
            }
            pieces.append(buffer.mid(at, n));
            at += n + 2;
            needChunkBytes.reset();
            continue;
        }
        const qsizetype lineEnd = buffer.indexOf(unixhttp::crlf, at);
        if (lineEnd < 0) {
            const bool waiting = buffer.size() - at < UnixHTTPClient::maxChunkLineBytes + 1;
            consume();
            if (waiting)
                return pieces;
            return HTTPError::malformed;
        }
        const QString line = QString::fromUtf8(buffer.constData() + at, lineEnd - at);
        const QStringList parts = line.split(u';', Qt::SkipEmptyParts);
        const QString sizeText = parts.isEmpty() ? QString() : unixhttp::trimSpacesTabs(parts.first());
        const auto size = unixhttp::readInteger(sizeText, 16);
        if (!size || *size < 0 || *size > UnixHTTPClient::maxChunkSize) {
            consume();
            return HTTPError::malformed;
        }
        at = lineEnd + 2;
        if (*size > 0) {
            needChunkBytes = *size;
            continue;
        }
        finished = true;
        buffer.clear();
        return pieces;
    }
}

namespace UnixHTTPClient {

bool isAllowedRequest(const QString &method, const QString &path)
{
    if (method != QLatin1String("GET") && method != QLatin1String("POST"))
        return false;
    if (!path.startsWith(u'/') || path.size() > maxPathLength)
        return false;
    for (QChar c : path) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || QStringView(u"/_-.?=&%:,[]{}\"").contains(c);
        if (!allowed)
            return false;
    }
    return true;
}

std::variant<int, UnixHTTPError> connect(const QString &socketPath, double timeout)
{
    if (!std::isfinite(timeout) || timeout < 0)
        return UnixHTTPError::of(UnixHTTPError::Kind::invalidRequest);
    const QByteArray pathBytes = socketPath.toUtf8();
    // Checked before a socket exists, so a refused path opens nothing.
    if (pathBytes.size() > maxSocketPathBytes || pathBytes.contains('\0'))
        return UnixHTTPError::of(UnixHTTPError::Kind::invalidRequest);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return UnixHTTPError::connectFailed(errno);

    timeval limit {};
    limit.tv_sec = time_t(timeout);
    limit.tv_usec = suseconds_t((timeout - std::floor(timeout)) * 1000000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);

    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, pathBytes.constData(), size_t(pathBytes.size()));
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        const int error = errno;
        unixhttp::closeFd(fd);
        return UnixHTTPError::connectFailed(error);
    }
    return fd;
}

std::optional<UnixHTTPError> sendRequest(int fd, const QString &method, const QString &path)
{
    const QByteArray head = (method + u' ' + path
        + QStringLiteral(" HTTP/1.1\r\nHost: docker\r\nUser-Agent: Quendle\r\n"
                         "Content-Length: 0\r\nConnection: close\r\n\r\n"))
                                .toUtf8();
    qsizetype sent = 0;
    while (sent < head.size()) {
        // MSG_NOSIGNAL: a closed peer gives an error, not SIGPIPE.
        const ssize_t n = ::send(fd, head.constData() + sent, size_t(head.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return UnixHTTPError::of(UnixHTTPError::Kind::io);
        sent += n;
    }
    return std::nullopt;
}

std::variant<HTTPResponse, UnixHTTPError> request(
    const QString &socket, const QString &method, const QString &path, double timeout)
{
    if (!isAllowedRequest(method, path))
        return UnixHTTPError::of(UnixHTTPError::Kind::invalidRequest);
    auto connected = connect(socket, timeout);
    if (auto *error = std::get_if<UnixHTTPError>(&connected))
        return *error;
    const int fd = std::get<int>(connected);
    unixhttp::FdCloser closer(fd);
    if (auto error = sendRequest(fd, method, path))
        return *error;

    QByteArray area(readSize, Qt::Uninitialized);
    QByteArray received;
    for (;;) {
        const ssize_t n = ::read(fd, area.data(), size_t(area.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return UnixHTTPError::of(errno == EAGAIN ? UnixHTTPError::Kind::timeout : UnixHTTPError::Kind::io);
        }
        if (n == 0)
            break;
        received.append(area.constData(), n);
        if (HTTPResponse::isComplete(received) || received.size() > maxResponseBytes)
            break;
    }
    auto parsed = HTTPResponse::parse(received);
    if (auto *error = std::get_if<HTTPError>(&parsed))
        return UnixHTTPError::fromHTTP(*error);
    return std::get<HTTPResponse>(std::move(parsed));
}

StreamEnd stream(const QString &socket, const QString &path, const std::function<bool()> &isCancelled,
    const std::function<void(const QByteArray &)> &onChunk)
{
    const QString method = QStringLiteral("GET");
    if (!isAllowedRequest(method, path))
        return StreamEnd::failed;
    auto connected = connect(socket, streamTimeout);
    if (std::holds_alternative<UnixHTTPError>(connected))
        return StreamEnd::failed;
    const int fd = std::get<int>(connected);
    unixhttp::FdCloser closer(fd);
    if (sendRequest(fd, method, path))
        return StreamEnd::failed;

    HTTPStreamDecoder decoder;
    QByteArray area(readSize, Qt::Uninitialized);
    if (isCancelled())
        return StreamEnd::cancelled;
    for (;;) {
        pollfd waiting { fd, POLLIN, 0 };
        const int ready = ::poll(&waiting, 1, cancelCheckMs);
        if (ready > 0) {
            const ssize_t n = ::read(fd, area.data(), size_t(area.size()));
            if (n == 0)
                return StreamEnd::closed;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno == EAGAIN ? StreamEnd::failed : StreamEnd::closed;
            }
            auto pieces = decoder.feed(QByteArray(area.constData(), n));
            if (std::holds_alternative<HTTPError>(pieces))
                return StreamEnd::failed;
            for (const QByteArray &piece : std::get<QList<QByteArray>>(pieces))
                onChunk(piece);
            if (decoder.finished)
                return StreamEnd::closed;
        } else if (ready < 0 && errno != EINTR) {
            return StreamEnd::failed;
        }
        if (isCancelled())
            return StreamEnd::cancelled;
    }
}

} // namespace UnixHTTPClient

} // namespace quendle
