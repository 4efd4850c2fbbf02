#include "WembrelCore/runtime/UnixHTTPClient.h"

#include "FakeUnixEngine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace quendle;

namespace {

using Parsed = std::variant<HTTPResponse, HTTPError>;

QByteArray bodyOf(const Parsed &parsed)
{
    return std::holds_alternative<HTTPResponse>(parsed) ? std::get<HTTPResponse>(parsed).body : QByteArray("<error>");
}

// A head padded with one header so that the empty line starts at exactly `headLength`.
QByteArray headOfLength(qsizetype headLength)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nX-Pad: ";
    head += QByteArray(headLength - head.size(), 'a');
    return head + "\r\n\r\n";
}

} // namespace

TEST(UnixHTTPClientTest, ParseReadsFramingAndHeaders)
{
    struct Case {
        const char *name;
        QByteArray data;
        std::variant<QByteArray, HTTPError> expected;
    };
    const QList<Case> cases {
        { "length cuts extra bytes", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello!!!", QByteArray("hello") },
        { "length not reached", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhel", HTTPError::incomplete },
        { "negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", HTTPError::malformed },
        { "close delimited", "HTTP/1.0 200 OK\r\n\r\nall of it", QByteArray("all of it") },
        { "chunked wins over length",
            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nTransfer-Encoding: "
            "Chunked\r\n\r\n1a;ext=1\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n",
            QByteArray("abcdefghijklmnopqrstuvwxyz") },
        { "chunks after the last ignored",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n3\r\nxyz\r\n",
            QByteArray("abc") },
        { "cut chunked keeps what came", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n4\r\nde",
            QByteArray("abc") },
        { "chunk too large", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4000000\r\n", HTTPError::malformed },
        { "chunk size not hex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", HTTPError::malformed },
        { "status 99", "HTTP/1.1 99 Low\r\n\r\n", HTTPError::malformed },
        { "status 600", "HTTP/1.1 600 High\r\n\r\n", HTTPError::malformed },
        { "version 2", "HTTP/2 200 OK\r\n\r\n", HTTPError::malformed },
        { "no head end", "HTTP/1.1 200 OK\r\n", HTTPError::incomplete },
        { "empty", "", HTTPError::incomplete },
    };
    for (const Case &c : cases) {
        const Parsed parsed = HTTPResponse::parse(c.data);
        if (auto *error = std::get_if<HTTPError>(&c.expected))
            EXPECT_EQ(std::get_if<HTTPError>(&parsed) ? int(std::get<HTTPError>(parsed)) : -1, int(*error)) << c.name;
        else
            EXPECT_EQ(bodyOf(parsed), std::get<QByteArray>(c.expected)) << c.name;
    }

    const auto response = std::get<HTTPResponse>(HTTPResponse::parse(
        "HTTP/1.1 404 Not Found\r\nX-Time: 10:20:30\r\nno colon here\r\nX-A: 1\r\nx-a:\t 2 \r\n\r\n"));
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.header("x-time"), QString("10:20:30"));
    EXPECT_EQ(response.header("X-A"), QString("2"));
    EXPECT_EQ(response.headers.size(), 2);
}

TEST(UnixHTTPClientTest, CompletenessFollowsTheFraming)
{
    const QList<std::pair<QByteArray, bool>> cases {
        { "HTTP/1.1 204 No Content\r\n\r\n", true },
        { "HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n", true },
        { "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nab", false },
        { "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", true },
        { "HTTP/1.1 200 OK\r\nContent-Length: x\r\n\r\nabc", false },
        { "HTTP/1.1 200 OK\r\n\r\nuntil close", false },
        { "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 1\r\n\r\n3\r\nabc\r\n", false },
        { "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", true },
        { "HTTP/1.1 200 OK\r\nContent-Length: 0", false },
    };
    for (const auto &[data, complete] : cases)
        EXPECT_EQ(HTTPResponse::isComplete(data), complete) << data.toStdString();
}

TEST(UnixHTTPClientTest, HeadLimitIsTheEmptyLinesPosition)
{
    EXPECT_EQ(std::get<HTTPResponse>(HTTPResponse::parse(headOfLength(65536))).status, 200);
    EXPECT_EQ(std::get<HTTPError>(HTTPResponse::parse(headOfLength(65537))), HTTPError::headersTooLarge);

    // A decoder holding more than the limit fails even if the empty line was three bytes away.
    HTTPStreamDecoder decoder;
    const QByteArray exact = headOfLength(65536);
    EXPECT_TRUE(std::holds_alternative<QList<QByteArray>>(decoder.feed(exact.left(65536))));
    EXPECT_EQ(std::get<HTTPError>(decoder.feed(exact.mid(65536, 1))), HTTPError::headersTooLarge);
}

TEST(UnixHTTPClientTest, DecoderGivesTheSameBodyByteByByte)
{
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                               "5\r\nhello\r\n1;x=y\r\n \r\nA\r\n0123456789\r\n0\r\nTrailer: 1\r\n\r\n";
    HTTPStreamDecoder whole;
    const auto allAtOnce = std::get<QList<QByteArray>>(whole.feed(chunked));
    EXPECT_EQ(allAtOnce, (QList<QByteArray> { "hello", " ", "0123456789" }));
    EXPECT_TRUE(whole.finished);
    EXPECT_EQ(whole.status, 200);

    HTTPStreamDecoder bytewise;
    QList<QByteArray> pieces;
    for (char byte : chunked)
        pieces += std::get<QList<QByteArray>>(bytewise.feed(QByteArray(1, byte)));
    EXPECT_EQ(pieces, allAtOnce);
    EXPECT_TRUE(bytewise.finished);
    EXPECT_TRUE(std::get<QList<QByteArray>>(bytewise.feed("more")).isEmpty());

    HTTPStreamDecoder plain;
    QByteArray body;
    int count = 0;
    for (char byte : QByteArray("HTTP/1.1 200 OK\r\n\r\nabc")) {
        const auto fed = plain.feed(QByteArray(1, byte));
        for (const QByteArray &piece : std::get<QList<QByteArray>>(fed)) {
            body += piece;
            ++count;
        }
    }
    EXPECT_EQ(body, "abc");
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(plain.finished);

    HTTPStreamDecoder longLine;
    longLine.feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
    EXPECT_TRUE(std::holds_alternative<QList<QByteArray>>(longLine.feed(QByteArray(1024, '0'))));
    EXPECT_EQ(std::get<HTTPError>(longLine.feed("0")), HTTPError::malformed);
}

TEST(UnixHTTPClientTest, RequestsOutsideTheAllowedFormAreRefused)
{
    const QList<std::tuple<QString, QString, bool>> cases {
        { "GET", "/containers/json?all=1&filters={\"label\":[\"a=b\"]}", true },
        { "POST", "/containers/abc/restart", true },
        { "GET", "/" + QString(2046, 'a'), true },
        { "GET", "/" + QString(2047, 'a'), false },
        { "get", "/info", false },
        { "DELETE", "/containers/abc", false },
        { "GET", "info", false },
        { "GET", "/a b", false },
        { "GET", "/a+b", false },
        { "GET", "/a#b", false },
        { "GET", "/~a", false },
        { "GET", "/a\r\nX: y", false },
        { "GET", QString::fromUtf8("/caf\u00e9"), false },
    };
    for (const auto &[method, path, allowed] : cases)
        EXPECT_EQ(UnixHTTPClient::isAllowedRequest(method, path), allowed)
            << method.toStdString() << ' ' << path.left(40).toStdString();
}

class UnixHTTPClientEngineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString socketPath() const { return dir.filePath("engine.sock"); }
};

TEST_F(UnixHTTPClientEngineTest, RequestReadsEachFraming)
{
    struct Case {
        QByteArray reply;
        int status;
        QByteArray body;
    };
    const QHash<QByteArray, Case> cases {
        { "/length", { "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n[]", 200, "[]" } },
        { "/close", { "HTTP/1.0 200 OK\r\n\r\nuntil the end", 200, "until the end" } },
        { "/chunked", { "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 200, "{}" } },
        { "/missing", { "HTTP/1.1 404 Not Found\r\nContent-Length: 11\r\n\r\nno such one", 404, "no such one" } },
    };
    FakeUnixEngine engine(socketPath(), [&](int fd, const QByteArray &head) {
        const QByteArray target = head.split(' ').value(1);
        FakeUnixEngine::writeAll(fd, cases.value(target).reply);
    });
    ASSERT_TRUE(engine.ok());
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        const auto result = UnixHTTPClient::request(socketPath(), "GET", QString::fromLatin1(it.key()), 10);
        ASSERT_TRUE(std::holds_alternative<HTTPResponse>(result)) << it.key().toStdString();
        EXPECT_EQ(std::get<HTTPResponse>(result).status, it->status);
        EXPECT_EQ(std::get<HTTPResponse>(result).body, it->body);
    }
    EXPECT_EQ(engine.heads().first(),
        "GET " + engine.heads().first().split(' ').value(1)
            + " HTTP/1.1\r\nHost: docker\r\nUser-Agent: Quendle\r\n"
              "Content-Length: 0\r\nConnection: close\r\n\r\n");
}

TEST_F(UnixHTTPClientEngineTest, RequestFailuresAreErrorValues)
{
    FakeUnixEngine engine(socketPath(), [](int fd, const QByteArray &head) {
        if (head.startsWith("GET /huge"))
            FakeUnixEngine::writeAll(fd, "HTTP/1.1 200 OK\r\nX-Pad: " + QByteArray(70000, 'a') + "\r\n\r\n");
        else if (head.startsWith("GET /short"))
            FakeUnixEngine::writeAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc");
        else
            FakeUnixEngine::writeAll(fd, "garbage\r\n\r\n");
    });
    ASSERT_TRUE(engine.ok());
    using Kind = UnixHTTPError::Kind;
    const auto errorOf = [](const std::variant<HTTPResponse, UnixHTTPError> &r) {
        return std::holds_alternative<UnixHTTPError>(r) ? std::get<UnixHTTPError>(r)
                                                        : UnixHTTPError::of(Kind::io); // never expected
    };
    EXPECT_EQ(errorOf(UnixHTTPClient::request(socketPath(), "GET", "/huge", 10)),
        UnixHTTPError::fromHTTP(HTTPError::headersTooLarge));
    EXPECT_EQ(errorOf(UnixHTTPClient::request(socketPath(), "GET", "/short", 10)),
        UnixHTTPError::fromHTTP(HTTPError::incomplete));
    EXPECT_EQ(errorOf(UnixHTTPClient::request(socketPath(), "GET", "/other", 10)),
        UnixHTTPError::fromHTTP(HTTPError::malformed));
    const int before = int(engine.heads().size());
    EXPECT_EQ(errorOf(UnixHTTPClient::request(socketPath(), "GET", "/a b", 10)).kind, Kind::invalidRequest);
    EXPECT_EQ(errorOf(UnixHTTPClient::request(socketPath(), "GET", "/info", -1)).kind, Kind::invalidRequest);
    EXPECT_EQ(errorOf(UnixHTTPClient::request(socketPath(), "GET", "/info", qQNaN())).kind, Kind::invalidRequest);
    EXPECT_EQ(engine.heads().size(), before);
    EXPECT_EQ(errorOf(UnixHTTPClient::request(dir.filePath("none.sock"), "GET", "/info", 10)),
        UnixHTTPError::connectFailed(ENOENT));
}

TEST_F(UnixHTTPClientEngineTest, SocketPathLimitIs103Bytes)
{
    QTemporaryDir base("/tmp/q");
    ASSERT_TRUE(base.isValid());
    const auto pathOf = [&](int length) {
        const QString prefix = base.path() + "/";
        return prefix + QString(length - prefix.size() - 5, 'a') + ".sock";
    };
    const QString fits = pathOf(103);
    ASSERT_EQ(fits.toUtf8().size(), 103);
    FakeUnixEngine engine(
        fits, [](int fd, const QByteArray &) { FakeUnixEngine::writeAll(fd, "HTTP/1.1 204 No Content\r\n\r\n"); });
    ASSERT_TRUE(engine.ok());
    const auto ok = UnixHTTPClient::request(fits, "GET", "/_ping", 10);
    ASSERT_TRUE(std::holds_alternative<HTTPResponse>(ok));
    EXPECT_EQ(std::get<HTTPResponse>(ok).status, 204);
    const auto refused = UnixHTTPClient::request(pathOf(104), "GET", "/_ping", 10);
    ASSERT_TRUE(std::holds_alternative<UnixHTTPError>(refused));
    EXPECT_EQ(std::get<UnixHTTPError>(refused).kind, UnixHTTPError::Kind::invalidRequest);
}

TEST_F(UnixHTTPClientEngineTest, StreamDeliversPiecesAndStopsOnCancel)
{
    std::atomic<bool> cancel { false };
    FakeUnixEngine engine(socketPath(), [&](int fd, const QByteArray &head) {
        if (head.startsWith("GET /missing")) {
            FakeUnixEngine::writeAll(fd, "HTTP/1.1 404 Not Found\r\n\r\nno such container");
        } else if (head.startsWith("GET /chunks")) {
            FakeUnixEngine::writeAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\none\r\n");
            FakeUnixEngine::writeAll(fd, "3\r\ntwo\r\n0\r\n\r\n");
            engine.waitForPeerClose(fd);
        } else {
            // Silent: the head and then nothing until the client goes away.
            FakeUnixEngine::writeAll(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            cancel = true;
            engine.waitForPeerClose(fd);
        }
    });
    ASSERT_TRUE(engine.ok());

    QByteArray received;
    const auto collect = [&](const QByteArray &piece) { received += piece; };
    EXPECT_EQ(UnixHTTPClient::stream(
                  socketPath(), "/missing", [] { return false; }, collect),
        StreamEnd::closed);
    EXPECT_EQ(received, "no such container");

    received.clear();
    EXPECT_EQ(UnixHTTPClient::stream(
                  socketPath(), "/chunks", [] { return false; }, collect),
        StreamEnd::closed);
    EXPECT_EQ(received, "onetwo");

    received.clear();
    EXPECT_EQ(UnixHTTPClient::stream(
                  socketPath(), "/events", [&] { return cancel.load(); }, collect),
        StreamEnd::cancelled);
    EXPECT_TRUE(received.isEmpty());

    EXPECT_EQ(UnixHTTPClient::stream(
                  socketPath(), "/a b", [] { return false; }, collect),
        StreamEnd::failed);
    EXPECT_EQ(UnixHTTPClient::stream(
                  dir.filePath("none.sock"), "/events", [] { return false; }, collect),
        StreamEnd::failed);
}
