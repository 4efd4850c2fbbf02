#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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

// What one pass over the inbox found; the shell command and Codex files go
// to their own parsers as they are.
struct HookInboxPass {
    QList<ClaudeHookItem> claude;
    QList<QByteArray> commands;
    QList<QByteArray> codex;
    friend bool operator==(const HookInboxPass &, const HookInboxPass &) = default;
};

// The folder where coding agents and shells drop small JSON files about
// finished work, and the Claude Code files in it. No state; every failure
// gives none.
namespace ClaudeHookInbox {

inline constexpr qint64 maxBytes = 1024;
// Names a pass looks at; the rest wait for the next pass.
inline constexpr int namesPerPass = 50;

QString directory(const QString &appSupport, const QString &dataFolder);
bool isInboxFile(const QString &name);
bool isCommandFile(const QString &name);
bool isCodexFile(const QString &name);

// The bytes of a regular file of at most `maxBytes`; never follows a link at
// the last component and never blocks on a FIFO or device.
std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes);

std::optional<QString> parse(const QByteArray &bytes);
std::optional<ClaudeHookEvent> parseEvent(const QByteArray &bytes);
std::optional<QString> parseSession(const QByteArray &bytes);
std::optional<QString> parseTTY(const QByteArray &bytes);
std::optional<QString> parseApp(const QByteArray &bytes);

// Deletes every inbox file of the three kinds; other entries stay.
void discardAll(const QString &folder);
// Reads the first `namesPerPass` names of the listing and deletes each
// matching entry after the attempt, read or not.
HookInboxPass readPass(const QString &folder);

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
