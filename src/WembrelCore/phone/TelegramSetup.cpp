#include "WembrelCore/phone/TelegramSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quendle::TelegramSetup {

namespace {
const QString linkHost = QStringLiteral("https://t.me/");

bool matchesWhole(const QString &pattern, const QString &text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool isValidNonce(const QString &nonce)
{
    static const QString pattern = QStringLiteral("[0-9a-f]{16}");
    return matchesWhole(pattern, nonce);
}

// A JSON number that is a whole number; Bot API ids are integers.
std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return value.toInteger(qint64(d));
}

std::optional<QJsonObject> object(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

QList<QJsonObject> updatesOf(const QByteArray &body)
{
    QList<QJsonObject> out;
    const auto root = object(body);
    if (!root)
        return out;
    const QJsonValue ok = root->value(QLatin1String("ok"));
    const QJsonValue result = root->value(QLatin1String("result"));
    if (!ok.isBool() || !ok.toBool() || !result.isArray())
        return out;
    for (const QJsonValue &item : result.toArray()) {
        if (!item.isObject())
            return {};
        out.append(item.toObject());
    }
    return out;
}
} // namespace

const QUrl &botFatherURL()
{
    static const QUrl url(linkHost + QStringLiteral("BotFather"));
    return url;
}

bool isValidUsername(const QString &name)
{
    return matchesWhole(QStringLiteral("[A-Za-z0-9_]{5,32}"), name);
}

std::optional<QString> botUsername(const QByteArray &getMe)
{
    const auto root = object(getMe);
    if (!root)
        return std::nullopt;
    const QJsonValue ok = root->value(QLatin1String("ok"));
    const QJsonValue result = root->value(QLatin1String("result"));
    if (!ok.isBool() || !ok.toBool() || !result.isObject())
        return std::nullopt;
    const QJsonValue name = result.toObject().value(QLatin1String("username"));
    if (!name.isString() || !isValidUsername(name.toString()))
        return std::nullopt;
    return name.toString();
}

QString makeNonce()
{
    QString out;
    for (int i = 0; i < 8; ++i) {
        const auto byte = quint8(QRandomGenerator::system()->generate() & 0xff);
        out += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return out;
}

std::optional<QUrl> startURL(const QString &bot, const QString &nonce)
{
    if (!isValidUsername(bot) || !isValidNonce(nonce))
        return std::nullopt;
    return QUrl(linkHost + bot + QStringLiteral("?start=") + nonce);
}

std::optional<StartChat> startChat(const QByteArray &updates, const QString &nonce)
{
    if (!isValidNonce(nonce))
        return std::nullopt;
    const QString expected = QStringLiteral("/start ") + nonce;
    std::optional<StartChat> found;
    for (const QJsonObject &update : updatesOf(updates)) {
        const auto updateID = integer(update.value(QLatin1String("update_id")));
        const QJsonValue message = update.value(QLatin1String("message"));
        if (!updateID || !message.isObject())
            continue;
        const QJsonObject msg = message.toObject();
        const QJsonValue text = msg.value(QLatin1String("text"));
        const QJsonValue chat = msg.value(QLatin1String("chat"));
        if (!text.isString() || text.toString() != expected || !chat.isObject())
            continue;
        const QJsonObject chatObject = chat.toObject();
        const QJsonValue type = chatObject.value(QLatin1String("type"));
        const auto chatID = integer(chatObject.value(QLatin1String("id")));
        if (!type.isString() || type.toString() != QLatin1String("private") || !chatID)
            continue;
        found = StartChat{QString::number(*chatID), *updateID + 1};
    }
    return found;
}

std::optional<qint64> lastUpdateID(const QByteArray &updates)
{
    std::optional<qint64> last;
    for (const QJsonObject &update : updatesOf(updates)) {
        if (const auto id = integer(update.value(QLatin1String("update_id"))))
            last = last ? std::max(*last, *id) : *id;
    }
    return last;
}

std::optional<APIError> apiError(const QByteArray &body)
{
    const auto root = object(body);
    if (!root)
        return Retry{3};
    const QJsonValue ok = root->value(QLatin1String("ok"));
    if (ok.isBool() && ok.toBool())
        return std::nullopt;
    if (const auto code = integer(root->value(QLatin1String("error_code")))) {
        if (*code == 401 || *code == 404)
            return BadToken{};
        if (*code == 409)
            return WebhookActive{};
    }
    qint64 after = 3;
    const QJsonValue parameters = root->value(QLatin1String("parameters"));
    if (parameters.isObject()) {
        if (const auto given = integer(parameters.toObject().value(QLatin1String("retry_after"))))
            after = *given;
    }
    return Retry{int(std::clamp<qint64>(after, 1, 60))};
}

} // namespace quendle::TelegramSetup
