#include "FakeSecretStore.h"
#include "WembrelCore/secrets/Keychain.h"
#include "LoopbackHttpServer.h"
#include "Wembrel/platform/linux/CurlHttpTransport.h"
#include "WembrelCore/phone/TelegramSender.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace quendle;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString token = u"123456789:"_s + QString(35, u'b');

} // namespace

TEST(CurlHttpTransportTest, TelegramMessageReachesTheServerAsBuilt)
{
    LoopbackHttpServer server;
    CurlHttpTransport transport(true);
    HttpClient http(transport, {{}, true});
    FakeSecretStore secrets;
    secrets.items.insert({Keychain::telegramService, Keychain::tokenAccount}, token);
    secrets.items.insert({Keychain::telegramService, Keychain::chatAccount}, u"42"_s);
    Keychain keychain(secrets, true);

    const auto answer = server.serveWhile<std::optional<QString>>(
        [&] { return TelegramSender::send(keychain, http, u"Build done"_s, {}, false, server.base()); });
    EXPECT_EQ(answer, std::nullopt);
    ASSERT_EQ(server.requests.size(), 1);
    const auto &r = server.requests.first();
    EXPECT_EQ(r.requestLine(), "POST /bot" + token.toLatin1() + "/sendMessage HTTP/1.1");
    EXPECT_TRUE(r.hasHeader("Content-Type: application/json"));
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(body.value(u"chat_id"_s), QJsonValue(u"42"_s));
    EXPECT_EQ(body.value(u"text"_s), QJsonValue(u"Quendle · Build done"_s));

    server.status = 401;
    const auto refusedToken = server.serveWhile<std::optional<QString>>(
        [&] { return TelegramSender::send(keychain, http, u"x"_s, {}, false, server.base()); });
    EXPECT_EQ(refusedToken, u"Telegram answered HTTP 401."_s);
}

TEST(CurlHttpTransportTest, RedirectsAreNotFollowed)
{
    LoopbackHttpServer server;
    server.status = 302;
    server.extraHeaders = "Location: " + server.base().toLatin1() + "/elsewhere\r\n";
    CurlHttpTransport transport(true);
    HttpRequest request;
    request.url = QUrl(server.base() + u"/start"_s);
    request.timeout = 20;
    const HttpResult result = server.serveWhile<HttpResult>([&] { return transport.perform(request); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result.response->status, 302);
    EXPECT_EQ(server.requests.size(), 1);
}

TEST(CurlHttpTransportTest, PlainHttpIsRefusedOutsideTests)
{
    LoopbackHttpServer server;
    CurlHttpTransport transport;
    HttpRequest request;
    request.url = QUrl(server.base() + u"/x"_s);
    const HttpResult result = server.serveWhile<HttpResult>([&] { return transport.perform(request); });
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error.kind, HttpError::Kind::refused);
    EXPECT_TRUE(server.requests.isEmpty());
}
