#pragma once

#include "WembrelCore/integrations/IntegrationRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// Codex's notify channel: the tool turns a finished turn into a codex- inbox
// file while the app runs, then hands the notification on to the user's own
// notify command. Pure: the tool does the writing and the exec.
namespace CodexNotifyHelper {

inline constexpr qint64 maxPayload = 1048576;
inline constexpr qint64 maxBytes = 1024;
inline constexpr int maxProject = 80;
inline const QString inboxPrefix = QStringLiteral("codex-");

bool isInboxFile(const QString &name);
// `args` are the tool's words after "codex-notify": the previous notify command,
// then Codex's JSON. `appRunning` is asked at most once, and only for a
// finished turn.
Plan plan(const QStringList &args, const std::function<bool()> &appRunning);
// The project of a codex- inbox file, or none.
std::optional<QString> parse(const QByteArray &bytes);
// The last component of a working folder, with only letters, digits, ".",
// "_", "-" and blanks kept, at most 80 characters.
QString projectName(const QString &cwd);

} // namespace CodexNotifyHelper

} // namespace quendle
