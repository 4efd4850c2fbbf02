#include "WembrelCore/reports/Redact.h"

#include <QRegularExpression>
#include <QSet>

namespace quendle::Redact {

namespace {
// Folders named after the user: homes on macOS and Linux and removable media
// mounted per user. The name ends at "/", a blank, a quote or the end, so one
// path never runs into the next; it becomes "~" and the "/" after it stays.
const QRegularExpression &homePattern()
{
    static const QRegularExpression re(
        QStringLiteral("/(?:Users|home|run/media|media)/([^/\\s\"]+)|/root(?=[/\\s\"]|$)"));
    return re;
}

// Letters of any script: addresses such as "jörg@müller.de" are addresses too.
const QRegularExpression &emailPattern()
{
    static const QRegularExpression re(
        QStringLiteral("[\\p{L}\\p{M}\\p{N}._%+-]+@[\\p{L}\\p{M}\\p{N}.-]+\\.[\\p{L}\\p{M}]{2,}"));
    return re;
}

// A chat bot token ("bot" optional, digits, ":", secret) grants full control
// of the user's bot, so it never leaves the machine.
const QRegularExpression &tokenPattern()
{
    static const QRegularExpression re(QStringLiteral("(bot)?[0-9]{6,12}:[A-Za-z0-9_-]{30,}"));
    return re;
}

// A user name found in a home path, elsewhere as a whole path component
// ("/srv/ada/x", "~/backup/ada").
QString removeNameComponents(QString text, const QSet<QString> &names)
{
    for (const QString &name : names) {
        const QRegularExpression component(QStringLiteral("/") + QRegularExpression::escape(name)
                                           + QStringLiteral("(?=[/\\s\"]|$)"));
        text.replace(component, QStringLiteral("/[user]"));
    }
    return text;
}

QString once(const QString &input)
{
    QSet<QString> names;
    QString out;
    qsizetype last = 0;
    auto it = homePattern().globalMatch(input);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(1).isEmpty())
            names.insert(match.captured(1));
        out += QStringView(input).mid(last, match.capturedStart() - last);
        out += QLatin1Char('~');
        last = match.capturedEnd();
    }
    out += QStringView(input).mid(last);
    out = removeNameComponents(out, names);
    out.replace(emailPattern(), QStringLiteral("[email]"));
    out.replace(tokenPattern(), QStringLiteral("\\1[token]"));
    return out;
}
} // namespace

QString text(const QString &input)
{
    // Removing one home can bring another path's pieces together
    // ("/home/a/home/b"): repeat until nothing changes, so redacting a
    // redacted text changes nothing. A round that changes anything removes a
    // home prefix, so the text's length bounds the rounds.
    QString out = once(input);
    for (qsizetype round = 0; round <= input.size(); ++round) {
        QString next = once(out);
        if (next == out)
            break;
        out = std::move(next);
    }
    return out;
}

bool looksLikeEmail(const QString &text)
{
    const QRegularExpressionMatch match = emailPattern().match(text);
    return match.hasMatch() && match.capturedStart() == 0 && match.capturedLength() == text.size();
}

} // namespace quendle::Redact
