#include "WembrelCore/events/ClaudeHookInbox.h"

#include "WembrelCore/foundation/JsonFields.h"
#include "WembrelCore/integrations/CodexNotifyHelper.h"
#include "WembrelCore/integrations/CommandInbox.h"
#include "WembrelCore/integrations/ContextApp.h"
#include "WembrelCore/integrations/InboxFileName.h"
#include "WembrelCore/process/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <sys/stat.h>

#include <algorithm>

namespace quendle {

namespace {

std::optional<QJsonObject> claudeHookObject(const QByteArray &bytes)
{
    if (bytes.size() > ClaudeHookInbox::maxBytes)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    QJsonObject object = doc.object();
    const QJsonValue agent = object.value(QLatin1StringView("agent"));
    if (!agent.isString() || agent.toString() != u"claude")
        return std::nullopt;
    return object;
}

// The event word goes into the printf format; only the three known words are built.
QString claudeHookEventWord(const QString &event)
{
    if (event == u"stop" || event == u"start")
        return event;
    return QStringLiteral("notification");
}

QString claudeHookCommandText(QLatin1StringView check, QLatin1StringView folder, QLatin1StringView ttyChars,
                              const QString &event)
{
    return QLatin1StringView("{ ") + check + QLatin1StringView(" || exit 0; d=\"") + folder
        + QLatin1StringView("\"; mkdir -p \"$d\" && chmod 700 \"$d\"; "
                            "n=$(basename \"${CLAUDE_PROJECT_DIR:-$PWD}\" | tr -cd '[:alnum:]._ -' | cut -c1-80); "
                            "a=$(printf '%s' \"${__CFBundleIdentifier:-}\" | tr -cd '[:alnum:].-' | cut -c1-120); "
                            "t=$(printf '%s' \"${TERM_PROGRAM:-}\" | tr -cd '[:alnum:]._+-' | cut -c1-40); "
                            "y=$(ps -o tty= -p $PPID 2>/dev/null | tr -cd '")
        + ttyChars
        + QLatin1StringView("' | cut -c1-12); "
                            "s=$( (head -c 65536; cat >/dev/null) | tr -d '\\n' | sed -n "
                            "'s/.*\"session_id\"[[:space:]]*:[[:space:]]*\"\\([A-Za-z0-9-]*\\)\".*/\\1/p' | cut -c1-64); "
                            "f=\"claude-$$-$(date +%s).json\"; "
                            "printf '{\"agent\":\"claude\",\"project\":\"%s\",\"event\":\"")
        + claudeHookEventWord(event)
        + QLatin1StringView("\",\"app\":\"%s\",\"term\":\"%s\",\"session\":\"%s\",\"tty\":\"%s\"}' "
                            "\"$n\" \"$a\" \"$t\" \"$s\" \"$y\" > \"$d/.$f.tmp\" && mv \"$d/.$f.tmp\" \"$d/$f\"; "
                            "} >/dev/null 2>&1; exit 0");
}

// Removes an entry of the inbox last changed `leftoverSeconds` or more before
// `now`; a folder goes with what it holds, a link as a link.
void removeIfLeftover(const QString &path, const QDateTime &now)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    if (now.toSecsSinceEpoch() - qint64(info.st_mtime) < ClaudeHookInbox::leftoverSeconds)
        return;
    if (S_ISDIR(info.st_mode))
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

QString ClaudeHookInbox::directory(const QString &appSupport, const QString &dataFolder)
{
    return QDir(QDir(appSupport).filePath(dataFolder)).filePath(QStringLiteral("inbox"));
}

bool ClaudeHookInbox::isInboxFile(const QString &name)
{
    return InboxFileName::matches(name, claudePrefix);
}
bool ClaudeHookInbox::isCommandFile(const QString &name) { return CommandInbox::isInboxFile(name); }
bool ClaudeHookInbox::isCodexFile(const QString &name) { return CodexNotifyHelper::isInboxFile(name); }

std::optional<QByteArray> ClaudeHookInbox::readFile(const QString &path, qint64 limit)
{
    return SafeFile::read(path, limit);
}

std::optional<QString> ClaudeHookInbox::parse(const QByteArray &bytes)
{
    const auto object = claudeHookObject(bytes);
    if (!object)
        return std::nullopt;
    QList<char32_t> kept;
    for (const char32_t c : textMember(*object, QLatin1StringView("project")).value_or(QString()).toUcs4()) {
        if (kept.size() == 80)
            break;
        if (QChar::isLetterOrNumber(c) || c == u'.' || c == u'_' || c == u'-' || c == u' ')
            kept.append(c);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

std::optional<ClaudeHookEvent> ClaudeHookInbox::parseEvent(const QByteArray &bytes)
{
    const auto project = parse(bytes);
    if (!project)
        return std::nullopt;
    const auto word = textMember(*claudeHookObject(bytes), QLatin1StringView("event"));
    if (!word || *word == u"notification")
        return ClaudeHookEvent{ClaudeHookEvent::Kind::needsInput, *project};
    if (*word == u"stop")
        return ClaudeHookEvent{ClaudeHookEvent::Kind::stop, *project};
    if (*word == u"start")
        return ClaudeHookEvent{ClaudeHookEvent::Kind::start, *project};
    return std::nullopt;
}

std::optional<QString> ClaudeHookInbox::parseSession(const QByteArray &bytes)
{
    const auto object = claudeHookObject(bytes);
    if (!object)
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    const auto session = textMember(*object, QLatin1StringView("session"));
    if (session && pattern.match(*session).hasMatch())
        return session;
    return std::nullopt;
}

std::optional<QString> ClaudeHookInbox::parseTTY(const QByteArray &bytes)
{
    const auto object = claudeHookObject(bytes);
    if (!object)
        return std::nullopt;
    const auto tty = textMember(*object, QLatin1StringView("tty"));
    if (!tty)
        return std::nullopt;
    const QString rest = tty->startsWith(u"/dev/") ? tty->mid(5) : *tty;
    // macOS names its terminals ttysNNN, Linux pts/N; both whole-string.
    static const QRegularExpression pattern(QStringLiteral("^(ttys[0-9]{1,4}|pts/[0-9]{1,4})$"));
    if (pattern.match(rest).hasMatch())
        return tty;
    return std::nullopt;
}

std::optional<QString> ClaudeHookInbox::parseApp(const QByteArray &bytes)
{
    const auto object = claudeHookObject(bytes);
    if (!object)
        return std::nullopt;
    return ContextApp::resolve(textMember(*object, QLatin1StringView("app")),
                               textMember(*object, QLatin1StringView("term")));
}

std::optional<ClaudeHookItem> ClaudeHookInbox::parseItem(const QByteArray &bytes)
{
    const auto event = parseEvent(bytes);
    if (!event)
        return std::nullopt;
    return ClaudeHookItem { *event, parseApp(bytes), parseSession(bytes), parseTTY(bytes) };
}

bool ClaudeHookInbox::matchesAny(const QString &name, const QStringList &prefixes)
{
    return std::any_of(prefixes.cbegin(), prefixes.cend(),
        [&](const QString &prefix) { return InboxFileName::matches(name, prefix); });
}

void ClaudeHookInbox::discardAll(const QString &folder, const QStringList &prefixes)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (matchesAny(name, prefixes))
            QFile::remove(dir.filePath(name));
    }
}

QList<InboxFile> ClaudeHookInbox::readPass(const QString &folder, const QStringList &prefixes, const QDateTime &now)
{
    QList<InboxFile> files;
    const QDir dir(folder);
    const QStringList names
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Inbox files are picked before the cap, so leftovers never hold the window.
    int taken = 0;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const auto prefix = std::find_if(
            prefixes.cbegin(), prefixes.cend(), [&](const QString &p) { return InboxFileName::matches(name, p); });
        if (prefix == prefixes.cend()) {
            removeIfLeftover(path, now);
            continue;
        }
        if (taken == namesPerPass)
            continue;
        ++taken;
        if (const auto bytes = readFile(path, maxBytes))
            files.append({ *prefix, *bytes });
        // Read or not, each file is handled once; what cannot be removed so
        // (a folder with an inbox name) goes once it is old.
        if (!QFile::remove(path))
            removeIfLeftover(path, now);
    }
    return files;
}

QString ClaudeHookInbox::documentedHookCommand(const QString &event)
{
    return claudeHookCommandText(QLatin1StringView("pgrep -xq Quendle"),
                                 QLatin1StringView("$HOME/Library/Application Support/Quendle/inbox"),
                                 QLatin1StringView("[:alnum:]"), event);
}

QString ClaudeHookInbox::hookCommand(const QString &event)
{
    // Debian's pgrep has no -q, and Linux terminals are pts/N: the slash stays.
    return claudeHookCommandText(QLatin1StringView("pgrep -x quendle >/dev/null"),
                                 QLatin1StringView("${XDG_DATA_HOME:-$HOME/.local/share}/Quendle/inbox"),
                                 QLatin1StringView("[:alnum:]/"), event);
}

QString ClaudeHookInbox::settingsSnippet()
{
    const auto quoted = [](const QString &event) {
        QString command = hookCommand(event);
        command.replace(u'\\', QStringLiteral("\\\\"));
        command.replace(u'"', QStringLiteral("\\\""));
        return command;
    };
    const auto entry = [&](const char *hook, const char *event) {
        return QStringLiteral("    \"%1\": [\n      { \"hooks\": [ { \"type\": \"command\", \"command\": \"%2\" } ] }\n    ]")
            .arg(QLatin1StringView(hook), quoted(QLatin1StringView(event)));
    };
    return QStringLiteral("{\n  \"hooks\": {\n") + entry("Notification", "notification") + QStringLiteral(",\n")
        + entry("Stop", "stop") + QStringLiteral(",\n") + entry("UserPromptSubmit", "start")
        + QStringLiteral("\n  }\n}");
}

} // namespace quendle
