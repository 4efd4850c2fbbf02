#pragma once

#include "WembrelCore/agents/UsageLimits.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The status record that Claude Code's status line leaves for the app: made
// from the status-line input, carried over between runs, read back and shown
// as the tool's own compact line.
namespace quendle::ClaudeStatusline {

inline constexpr qint64 maxStdin = 1048576;
inline constexpr qint64 maxStatus = 4096;

// The compact record for Claude Code's status-line input; none for input that is not a JSON object or too large.
std::optional<QByteArray> normalize(const QByteArray &stdinBytes, const QDateTime &now);
// Keeps the windows the new record lacks from the previous one while their reset lies ahead.
QByteArray carryOver(const QByteArray &record, const std::optional<QByteArray> &previous, const QDateTime &now);
// True when the file need not be rewritten: same numbers, previous record less than a minute old.
bool isUnchanged(const QByteArray &record, const std::optional<QByteArray> &previous, const QDateTime &now);
std::optional<ProviderUsage> parse(const QByteArray &status);
// "5h 42% · 7d 10% · ctx 12%".
QString compactLine(const ProviderUsage &usage);

} // namespace quendle::ClaudeStatusline
