#include "WembrelCore/reports/Redact.h"

#include <QRegularExpression>

namespace quendle::Redact {

namespace {
// Home folders: /Users/NAME/ and /home/NAME/ become "~/"; so does root's home.
const QRegularExpression &homePattern()
{
    static const QRegularExpression re(QStringLiteral("/(?:Users|home)/[^/\"\\n]+/|/root/"));
    return re;
}

// A Linux home folder named without a trailing slash ("cwd=/home/ada") still names the user.
const QRegularExpression &bareLinuxHomePattern()
{
    static const QRegularExpression re(QStringLiteral("/home/[^/\\s\"]++(?!/)"));
    return re;
}

const QRegularExpression &emailPattern()
{
    static const QRegularExpression re(QStringLiteral("[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}"));
    return re;
}

// A chat bot token ("bot" optional, digits, ":", secret) grants full control
// of the user's bot, so it never leaves the machine.
const QRegularExpression &tokenPattern()
{
    static const QRegularExpression re(QStringLiteral("(bot)?[0-9]{6,12}:[A-Za-z0-9_-]{30,}"));
    return re;
}
} // namespace

QString text(const QString &input)
{
    QString out = input;
    out.replace(homePattern(), QStringLiteral("~/"));
    out.replace(bareLinuxHomePattern(), QStringLiteral("~"));
    out.replace(emailPattern(), QStringLiteral("[email]"));
    out.replace(tokenPattern(), QStringLiteral("\\1[token]"));
    return out;
}

bool looksLikeEmail(const QString &text)
{
    const QRegularExpressionMatch match = emailPattern().match(text);
    return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size();
}

} // namespace quendle::Redact
