#include "WembrelCore/phone/TelegramSender.h"

#include "WembrelCore/phone/TelegramConfig.h"
#include "WembrelCore/secrets/Keychain.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quendle::TelegramSender {

namespace {
const QString notSetUp = u"Telegram isn't set up."_s;
}

std::optional<HttpRequest> request(const QString &token, const QString &chat, const QString &title,
                                   const QString &body, bool details, const QString &base)
{
    if (!TelegramConfig::isValidToken(token) || !TelegramConfig::isValidChatID(chat))
        return std::nullopt;
    const QUrl url(base + u"/bot"_s + token + u"/sendMessage"_s, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.timeout = timeout;
    r.headers = {{"Content-Type", "application/json"}};
    // The chat id goes as a string: group ids do not fit every JSON reader's numbers.
    r.body = QJsonDocument(QJsonObject{{u"chat_id"_s, chat},
                                       {u"text"_s, TelegramConfig::message(title, body, details)},
                                       {u"disable_web_page_preview"_s, true}})
                 .toJson(QJsonDocument::Compact);
    return r;
}

std::optional<QString> send(const Keychain &keychain, const HttpClient &http, const QString &title,
                            const QString &body, bool details, const QString &base)
{
    const auto token = keychain.read(Keychain::telegramService, Keychain::tokenAccount);
    const auto chat = keychain.read(Keychain::telegramService, Keychain::chatAccount);
    if (!token || !chat)
        return notSetUp;
    const auto req = request(*token, *chat, title, body, details, base);
    if (!req)
        return notSetUp;
    const HttpResult result = http.send(*req);
    if (!result)
        return u"Couldn't reach Telegram ("_s + QString::number(result.error.code) + u")."_s;
    const int status = result.response->status;
    if (status >= 200 && status <= 299)
        return std::nullopt;
    return u"Telegram answered HTTP "_s + QString::number(status) + u"."_s;
}

} // namespace quendle::TelegramSender
