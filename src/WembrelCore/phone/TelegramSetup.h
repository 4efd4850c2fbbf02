#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace quendle::TelegramSetup {

// The chat with Telegram's bot-creation bot.
const QUrl &botFatherURL();

// Bot API failures the pairing tells apart.
struct Retry {
    int after = 3;
    friend bool operator==(const Retry &, const Retry &) = default;
};
struct WebhookActive {
    friend bool operator==(const WebhookActive &, const WebhookActive &) = default;
};
struct BadToken {
    friend bool operator==(const BadToken &, const BadToken &) = default;
};
using APIError = std::variant<Retry, WebhookActive, BadToken>;

struct StartChat {
    QString chatID;
    qint64 nextOffset = 0;
    friend bool operator==(const StartChat &, const StartChat &) = default;
};

bool isValidUsername(const QString &name);
std::optional<QString> botUsername(const QByteArray &getMe);
QString makeNonce();
std::optional<QUrl> startURL(const QString &bot, const QString &nonce);
std::optional<StartChat> startChat(const QByteArray &updates, const QString &nonce);
std::optional<qint64> lastUpdateID(const QByteArray &updates);
std::optional<APIError> apiError(const QByteArray &body);

} // namespace quendle::TelegramSetup
