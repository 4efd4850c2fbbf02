#pragma once

#include "WembrelCore/net/HttpClient.h"

#include <QString>

#include <optional>

namespace quendle {

class Keychain;

// Posts one text message to the user's own Telegram bot chat. Stateless;
// blocking, so callers run it off the main thread. Credentials never reach
// a log or a returned text.
namespace TelegramSender {

inline const QString apiBase = QStringLiteral("https://api.telegram.org");
inline constexpr double timeout = 10;

// The sendMessage request, or none when the token, chat or address does not check out.
std::optional<HttpRequest> request(const QString &token, const QString &chat, const QString &title,
                                   const QString &body, bool details, const QString &base = apiBase);
// No value when Telegram took the message; otherwise a short user text.
std::optional<QString> send(const Keychain &keychain, const HttpClient &http, const QString &title,
                            const QString &body, bool details, const QString &base = apiBase);

} // namespace TelegramSender

} // namespace quendle
