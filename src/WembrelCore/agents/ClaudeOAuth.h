#pragma once

#include "WembrelCore/agents/UsageLimits.h"
#include "WembrelCore/net/HttpTransport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include "WembrelCore/foundation/PlatformWords.h"
#include <functional>
#include <optional>

// The account usage poll: Claude Code's own sign-in, read through the caller's
// keychain reader, signs one request to the account usage endpoint through the
// caller's transport. Nothing of it is kept: the token lives for the one
// request and the reply is dropped once its percentages are read.
namespace quendle::ClaudeOAuth {

QString host();
QUrl usageURL();
inline const QString keychainService = QStringLiteral("Claude Code-credentials");
inline const QString sourceLabel = QStringLiteral("via Anthropic account (unofficial)");
inline const QString storageStatement = QStringLiteral(
    "Your token and Anthropic's reply are never stored. Limit percentages only appear in your notification history on this %1.")
    .arg(PlatformWords::computer);
inline constexpr double pollInterval = 300;
inline constexpr double statuslineStaleAfter = 600;

// The sign-in: no operator that prints it, and nothing of it is logged.
struct Credential {
    QString token;
    std::optional<QDateTime> expiresAt;
};

struct KeychainRead {
    enum class Kind { found, missing, declined };
    Kind kind = Kind::missing;
    QByteArray bytes;
    friend bool operator==(const KeychainRead &, const KeychainRead &) = default;
};

struct Status {
    enum class Kind { ok, unavailable, noCredential, declined, expired };
    Kind kind = Kind::unavailable;
    std::optional<ProviderUsage> usage; // ok
    int code = 0;                       // unavailable
    friend bool operator==(const Status &, const Status &) = default;
};

// What came back over the wire; none when the transport failed.
struct Reply {
    QByteArray body;
    int status = 0;
    std::optional<QUrl> finalURL;
};

using Reader = std::function<KeychainRead()>;
using Transport = std::function<std::optional<Reply>(const HttpRequest &)>;

KeychainRead keychainRead(int status, const QString &stdoutText, const QString &stderrText, bool timedOut);
std::optional<Credential> credential(const QByteArray &item);
HttpRequest request(const Credential &credential);
// One poll; blocking (the reader may wait on a keychain prompt): background threads only.
Status fetch(const Reader &read, const QDateTime &now, const Transport &transport);
std::optional<ProviderUsage> parse(const QByteArray &body, const QDateTime &now);
bool shouldPoll(const QDateTime &now, const std::optional<QDateTime> &statuslineAt,
                const std::optional<QDateTime> &lastPoll);
ProviderUsage newer(const std::optional<ProviderUsage> &current, const ProviderUsage &candidate);

} // namespace quendle::ClaudeOAuth
