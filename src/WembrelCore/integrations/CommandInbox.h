#pragma once

#include "WembrelCore/integrations/IntegrationRecords.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendle {

// The files the shell hook leaves in the inbox when a long command finished:
// "cmd-<shell pid>-<unix seconds>.json", one small JSON object each.
namespace CommandInbox {

inline constexpr qint64 maxBytes = 1024;
inline const QString inboxPrefix = QStringLiteral("cmd-");

bool isInboxFile(const QString &name);
// The finished command, or none for anything malformed, oversized or out of range.
std::optional<CommandFinished> parse(const QByteArray &bytes);
// The first blank-separated word with only A-Z, a-z, 0-9, ".", "_", "+", "-"
// kept, at most 40 characters; none when nothing is left.
std::optional<QString> cleanWord(const QString &text);

} // namespace CommandInbox

} // namespace quendle
