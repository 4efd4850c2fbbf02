#include "WembrelCore/reports/Redact.h"

#include <QDir>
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
// ("/srv/ada/x", "~/backup/ada"): one scan of the text, whatever the number
// of names.
QString removeNameComponents(const QString &text, const QSet<QString> &names)
{
    if (names.isEmpty())
        return text;
    const auto ends = [](QChar c) { return c == u'/' || c == u'"' || c.isSpace(); };
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (qsizetype slash = text.indexOf(u'/'); slash >= 0; slash = text.indexOf(u'/', slash + 1)) {
        qsizetype end = slash + 1;
        while (end < text.size() && !ends(text.at(end)))
            ++end;
        if (end == slash + 1 || !names.contains(text.mid(slash + 1, end - slash - 1)))
            continue;
        out += QStringView(text).mid(copied, slash + 1 - copied);
        out += QStringLiteral("[user]");
        copied = end;
        slash = end - 1;
    }
    out += QStringView(text).mid(copied);
    return out;
}

// The names of the user running this program, known without a home path in
// the text: the login name and the last part of the home folder.
QSet<QString> ownNames()
{
    QSet<QString> names;
    for (const char *variable : {"USER", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty() && !name.contains(u'/'))
            names.insert(name);
    }
    const QRegularExpressionMatch home = homePattern().match(QDir::homePath());
    if (home.hasMatch() && home.capturedStart() == 0 && !home.captured(1).isEmpty())
        names.insert(home.captured(1));
    return names;
}

QString once(const QString &input, QSet<QString> names)
{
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

QString text(const QString &input) { return text(input, ownNames()); }

QString text(const QString &input, const QSet<QString> &knownNames)
{
    // Removing one home can bring another path's pieces together
    // ("/home/a/home/b"): repeat until nothing changes, so redacting a
    // redacted text changes nothing. A round that changes anything removes a
    // home prefix, so the text's length bounds the rounds.
    QString out = once(input, knownNames);
    for (qsizetype round = 0; round <= input.size(); ++round) {
        QString next = once(out, knownNames);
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
