#include "WembrelCore/agents/StatuslineSnippets.h"

#include "WembrelCore/integrations/KnownPaths.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cctype>

namespace quendle::StatuslineSnippets {

namespace {

QString snippetsEntry(const QString &command)
{
    return QStringLiteral("{\n  \"statusLine\" : {\n    \"command\" : \"") + jsonEscaped(command) +
           QStringLiteral("\",\n    \"type\" : \"command\"\n  }\n}");
}

// Strict JSON string body: only the standard escapes, no raw control characters
// (Qt's reader lets some of these through).
bool snippetsValidStringBody(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x20)
            return false;
        if (c != QLatin1Char('\\'))
            continue;
        if (++i >= text.size())
            return false;
        const char e = text.at(i).toLatin1();
        if (e == 'u') {
            for (int k = 1; k <= 4; ++k) {
                if (i + k >= text.size() || !isxdigit(text.at(i + k).toLatin1()))
                    return false;
            }
            i += 4;
        } else if (!QByteArrayView("\"\\\\/bfnrt").contains(e)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString shellQuote(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

QString jsonEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString standalone(const QString &helperPath)
{
    return snippetsEntry(shellQuote(helperPath));
}

QString wrapper(const QString &helperPath, const QString &existing)
{
    return snippetsEntry(shellQuote(helperPath) + QStringLiteral(" --wrap ") + shellQuote(existing));
}

QString undo(const QString &home, const QString &claudeConfigDir)
{
    QString folder;
    if (!claudeConfigDir.isEmpty()) {
        folder = claudeConfigDir;
        if (folder == QLatin1String("~"))
            folder = home;
        else if (folder.startsWith(QLatin1String("~/")))
            folder = home + QLatin1Char('/') + folder.mid(2);
        else if (folder.startsWith(QLatin1String("$HOME/")))
            folder = home + QLatin1Char('/') + folder.mid(6);
    } else {
        folder = home.endsWith(QLatin1Char('/')) ? home + QStringLiteral(".claude") : home + QStringLiteral("/.claude");
    }
    return QStringLiteral("To undo, restore your previous \"statusLine\" entry (or delete it) in ") +
           KnownPaths::display(folder + QStringLiteral("/settings.json"), home) +
           QStringLiteral(" \u2014 or use Settings \u203A Integrations, which does it for you.");
}

std::pair<QString, bool> normalizeExisting(const QString &command)
{
    if (!command.contains(QStringLiteral("\\\"")) || !snippetsValidStringBody(command))
        return {command, false};
    const QByteArray wrapped = "[\"" + command.toUtf8() + "\"]";
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1 ||
        !doc.array().at(0).isString())
        return {command, false};
    const QString decoded = doc.array().at(0).toString();
    if (decoded == command)
        return {command, false};
    return {decoded, true};
}

} // namespace quendle::StatuslineSnippets
