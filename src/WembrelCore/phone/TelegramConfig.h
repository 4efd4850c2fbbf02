#pragma once

#include <QString>

namespace quendle::TelegramConfig {

inline constexpr int maxMessageLength = 300;

bool isValidToken(const QString &token);
bool isValidChatID(const QString &chatID);
// One phone message: "Quendle · " + title, then the body on the next line.
// Without details, file paths in the body are shortened to "…".
QString message(const QString &title, const QString &body, bool includeDetails);

} // namespace quendle::TelegramConfig
