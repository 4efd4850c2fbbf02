#include "WembrelCore/phone/TelegramConfig.h"

#include "WembrelCore/foundation/GraphemeText.h"

#include <QRegularExpression>

namespace quendle::TelegramConfig {

namespace {
// \A and \z: a trailing line break must not sneak a token or chat id through.
const QRegularExpression &tokenPattern()
{
    static const QRegularExpression re(QStringLiteral("\\A[0-9]{6,12}:[A-Za-z0-9_-]{30,64}\\z"));
    return re;
}

const QRegularExpression &chatPattern()
{
    static const QRegularExpression re(QStringLiteral("\\A-?[0-9]{1,20}\\z"));
    return re;
}

const QRegularExpression &pathPattern()
{
    static const QRegularExpression re(QStringLiteral("(?:~|/)(?:[^\\s/]+/)+[^\\s/]*"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}
} // namespace

bool isValidToken(const QString &token)
{
    return tokenPattern().match(token).hasMatch();
}

bool isValidChatID(const QString &chatID)
{
    return chatPattern().match(chatID).hasMatch();
}

QString message(const QString &title, const QString &body, bool includeDetails)
{
    QString shownBody = body;
    if (!includeDetails && pathPattern().isValid())
        shownBody.replace(pathPattern(), QString(QChar(0x2026)));
    QString text = QStringLiteral("Quendle \u00B7 ") + title;
    if (!shownBody.isEmpty())
        text += u'\n' + shownBody;
    return GraphemeText::truncated(text, maxMessageLength);
}

} // namespace quendle::TelegramConfig
