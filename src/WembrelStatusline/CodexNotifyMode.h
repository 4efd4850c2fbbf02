#pragma once

#include <QByteArray>
#include <QString>

namespace quendle::StatuslineCodexNotify {

// Codex's notify command: `args` are the words after "codex-notify" (the
// previous notify command, then Codex's JSON). Writes the inbox file when the
// app runs, then replaces this process with the previous command; returns
// only when there is none (0) or it could not be started (127).
int run(int count, char **args, const QString &home);

// Writes `bytes` as "codex-<pid>-<seconds>.json" in `folder` (created 0700 with
// its parents): first under the dot-named temporary, 0600, then renamed.
// False when the temporary could not be written.
bool writeInbox(const QString &folder, const QByteArray &bytes);

} // namespace quendle::StatuslineCodexNotify
