#pragma once

#include <QString>

#include <utility>

// The Claude Code settings entries that run the status-line tool, for copying by hand.
namespace quendle::StatuslineSnippets {

// Single-quoted for a POSIX shell: it's gives 'it'\''s'.
QString shellQuote(const QString &text);
// {"statusLine": {"command": <quoted tool>, "type": "command"}}, pretty-printed.
QString standalone(const QString &helperPath);
// The same, running the tool with "--wrap" and the user's own command.
QString wrapper(const QString &helperPath, const QString &existing);
// How to take the entry back out of Claude Code's settings file.
QString undo(const QString &home, const QString &claudeConfigDir);
// A command pasted from inside settings.json still has its JSON escapes: decoded once, with a flag saying so.
std::pair<QString, bool> normalizeExisting(const QString &command);
// The text as the body of a JSON string: quotes, backslashes and control characters escaped, "/" left alone.
QString jsonEscaped(const QString &text);

} // namespace quendle::StatuslineSnippets
