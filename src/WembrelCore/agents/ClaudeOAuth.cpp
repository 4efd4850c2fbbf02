#include "WembrelCore/agents/ClaudeOAuth.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quendle::ClaudeOAuth {

namespace {

struct OAuthWindowRow {
    const char *response;
    const char *id;
    const char *label;
    qint64 minutes;
};

constexpr OAuthWindowRow oauthWindowRows[] = {
    {"five_hour", "h5", "5 h", 300},
    {"seven_day", "d7", "7 d", 10080},
};

std::optional<QDateTime> oauthResetTime(const QJsonValue &v)
{
    if (!v.isString())
        return std::nullopt;
    const QString text = v.toString();
    // An internet date-time: a date, "T", a time and a zone.
    if (text.size() < 20 || text.at(10) != QLatin1Char('T'))
        return std::nullopt;
    const QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        return std::nullopt;
    const qint64 ms = t.toMSecsSinceEpoch();
    const qint64 whole = ms - ((ms % 1000) + 1000) % 1000;
    return QDateTime::fromMSecsSinceEpoch(whole, Qt::UTC);
}

Status oauthStatus(Status::Kind kind, int code = 0)
{
    Status s;
    s.kind = kind;
    s.code = code;
    return s;
}

bool oauthSameHost(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.host().compare(host(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString host()
{
    return QStringLiteral("api.anthropic.com");
}

QUrl usageURL()
{
    static const QUrl url = [] {
        QUrl u;
        u.setScheme(QStringLiteral("https"));
        u.setHost(host());
        u.setPath(QStringLiteral("/api/oauth/usage"));
        return u;
    }();
    return url;
}

KeychainRead keychainRead(int status, const QString &stdoutText, const QString &stderrText, bool timedOut)
{
    if (status == 44)
        return {KeychainRead::Kind::missing, {}};
    if (status != 0 || timedOut) {
        if (stderrText.contains(QLatin1String("could not be found")))
            return {KeychainRead::Kind::missing, {}};
        return {KeychainRead::Kind::declined, {}};
    }
    QString secret = stdoutText;
    if (secret.endsWith(QLatin1Char('\n')))
        secret.chop(1);
    if (secret.isEmpty())
        return {KeychainRead::Kind::missing, {}};
    return {KeychainRead::Kind::found, secret.toUtf8()};
}

std::optional<Credential> credential(const QByteArray &item)
{
    if (item.size() > 65536)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(item, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue oauth = doc.object().value(QLatin1String("claudeAiOauth"));
    if (!oauth.isObject())
        return std::nullopt;
    const QJsonValue token = oauth.toObject().value(QLatin1String("accessToken"));
    if (!token.isString() || token.toString().isEmpty() || token.toString().size() > 4096)
        return std::nullopt;
    Credential out{token.toString(), std::nullopt};
    const QJsonValue expires = oauth.toObject().value(QLatin1String("expiresAt"));
    if (expires.isDouble() && std::isfinite(expires.toDouble()) && std::abs(expires.toDouble()) < 1e17)
        out.expiresAt = QDateTime::fromMSecsSinceEpoch(qint64(expires.toDouble()), Qt::UTC);
    return out;
}

HttpRequest request(const Credential &credential)
{
    HttpRequest r;
    r.method = "GET";
    r.url = usageURL();
    r.timeout = 15;
    r.headers = {{"Authorization", "Bearer " + credential.token.toUtf8()},
                 {"anthropic-beta", "oauth-2025-04-20"},
                 {"Accept", "application/json"}};
    return r;
}

Status fetch(const Reader &read, const QDateTime &now, const Transport &transport)
{
    const KeychainRead item = read();
    if (item.kind == KeychainRead::Kind::missing)
        return oauthStatus(Status::Kind::noCredential);
    if (item.kind == KeychainRead::Kind::declined)
        return oauthStatus(Status::Kind::declined);
    const auto cred = credential(item.bytes);
    if (!cred)
        return oauthStatus(Status::Kind::noCredential);
    if (cred->expiresAt && *cred->expiresAt <= now)
        return oauthStatus(Status::Kind::expired);
    const HttpRequest req = request(*cred);
    if (!oauthSameHost(req.url))
        return oauthStatus(Status::Kind::unavailable, 0);
    const auto reply = transport(req);
    if (!reply)
        return oauthStatus(Status::Kind::unavailable, 0);
    if (!reply->finalURL || !oauthSameHost(*reply->finalURL))
        return oauthStatus(Status::Kind::unavailable, 0);
    if (reply->status == 200) {
        if (auto usage = parse(reply->body, now))
            {
            Status ok = oauthStatus(Status::Kind::ok);
            ok.usage = *usage;
            return ok;
        }
        return oauthStatus(Status::Kind::unavailable, 200);
    }
    if (reply->status == 401 || reply->status == 403)
        return oauthStatus(Status::Kind::expired);
    return {Status::Kind::unavailable, std::nullopt, reply->status};
}

std::optional<ProviderUsage> parse(const QByteArray &body, const QDateTime &now)
{
    if (body.size() > 262144)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    ProviderUsage usage;
    usage.provider = AIProviderID::claudeCode;
    usage.observedAt = now;
    for (const OAuthWindowRow &row : oauthWindowRows) {
        const QJsonValue member = doc.object().value(QLatin1String(row.response));
        if (!member.isObject())
            continue;
        const QJsonValue utilization = member.toObject().value(QLatin1String("utilization"));
        if (!utilization.isDouble())
            continue;
        const double used = utilization.toDouble();
        if (!std::isfinite(used) || used < 0 || used > 100)
            continue;
        UsageWindow w;
        w.id = QLatin1String(row.id);
        w.label = QLatin1String(row.label);
        w.usedPercent = used;
        w.resetsAt = oauthResetTime(member.toObject().value(QLatin1String("resets_at")));
        w.windowMinutes = row.minutes;
        w.source = sourceLabel;
        w.observedAt = now;
        usage.windows.append(w);
    }
    if (usage.windows.isEmpty())
        return std::nullopt;
    return usage;
}

bool shouldPoll(const QDateTime &now, const std::optional<QDateTime> &statuslineAt,
                const std::optional<QDateTime> &lastPoll)
{
    if (statuslineAt && double(statuslineAt->msecsTo(now)) / 1000.0 < statuslineStaleAfter)
        return false;
    if (!lastPoll)
        return true;
    return double(lastPoll->msecsTo(now)) / 1000.0 >= pollInterval;
}

ProviderUsage newer(const std::optional<ProviderUsage> &current, const ProviderUsage &candidate)
{
    if (!current || candidate.observedAt > current->observedAt)
        return candidate;
    return *current;
}

} // namespace quendle::ClaudeOAuth
