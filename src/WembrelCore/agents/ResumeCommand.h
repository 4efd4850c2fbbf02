#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command that continues an earlier Claude Code or Codex session.
namespace quendle::ResumeCommand {

// A session id in the textual UUID form (8-4-4-4-12 hexadecimal digits, either case).
bool isSessionID(const QString &id);
// The folder as one single-quoted shell word.
QString shellQuoted(const QString &folder);

std::optional<QStringList> words(const QString &agent, const QString &sessionID);
// The shell line: "cd '<folder>' && <words>", or the words alone.
std::optional<QString> make(const QString &agent, const QString &sessionID, const std::optional<QString> &folder);

} // namespace quendle::ResumeCommand
