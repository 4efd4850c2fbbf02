#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// What a Claude Code hook file says happened, with the project's name.
struct ClaudeHookEvent {
    enum class Kind { needsInput, stop, start };
    Kind kind = Kind::needsInput;
    QString project;
    friend bool operator==(const ClaudeHookEvent &, const ClaudeHookEvent &) = default;
};

// One Claude Code file of the inbox, read.
struct ClaudeHookItem {
    ClaudeHookEvent event;
    std::optional<QString> app;
    std::optional<QString> session;
    std::optional<QString> tty;
    friend bool operator==(const ClaudeHookItem &, const ClaudeHookItem &) = default;
};

// One inbox file a pass read: the name prefix it was found under and its bytes,
// for the parser of whoever registered the prefix.
struct InboxFile {
    QString prefix;
    QByteArray bytes;
    friend bool operator==(const InboxFile &, const InboxFile &) = default;
};

// The folder where coding agents and shells drop small JSON files about
// finished work, and the Claude Code files in it. No state; every failure
// gives none.
namespace ClaudeHookInbox {

inline constexpr qint64 maxBytes = 1024;
// Inbox files a pass reads; the rest wait for the next pass.
inline constexpr int namesPerPass = 50;
// Entries that are not inbox files (a killed writer's temporary, a folder
// with an inbox name, a stray file) are removed once this old, in seconds; a
// writer renames its temporary within moments.
inline constexpr qint64 leftoverSeconds = 3600;
inline const QString claudePrefix = QStringLiteral("claude-");

QString directory(const QString &appSupport, const QString &dataFolder);
bool isInboxFile(const QString &name);
bool isCommandFile(const QString &name);
bool isCodexFile(const QString &name);
// Whether a name is a finished inbox file under one of the prefixes.
bool matchesAny(const QString &name, const QStringList &prefixes);

// The bytes of a regular file of at most `maxBytes`; never follows a link at
// the last component and never blocks on a FIFO or device.
std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes);

std::optional<QString> parse(const QByteArray &bytes);
std::optional<ClaudeHookEvent> parseEvent(const QByteArray &bytes);
std::optional<QString> parseSession(const QByteArray &bytes);
std::optional<QString> parseTTY(const QByteArray &bytes);
std::optional<QString> parseApp(const QByteArray &bytes);
// The whole Claude Code file: none when its event is not one of ours.
std::optional<ClaudeHookItem> parseItem(const QByteArray &bytes);

// Deletes every inbox file under the prefixes; other entries stay.
void discardAll(const QString &folder, const QStringList &prefixes);
// Reads the first `namesPerPass` inbox files under the prefixes, in the
// listing's order, and deletes each after the attempt, read or not. Other
// entries last modified `leftoverSeconds` before `now` are removed.
QList<InboxFile> readPass(const QString &folder, const QStringList &prefixes, const QDateTime &now);

// The hook command as documented for the agent's macOS install, one line of
// POSIX shell, for "notification", "stop" or "start".
QString documentedHookCommand(const QString &event = QStringLiteral("notification"));
// The command installed here: the same steps with Linux's process check,
// data folder and terminal names.
QString hookCommand(const QString &event = QStringLiteral("notification"));
// The Claude Code settings text that installs the three hooks.
QString settingsSnippet();

} // namespace ClaudeHookInbox

} // namespace quendle
