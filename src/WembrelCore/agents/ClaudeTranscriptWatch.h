#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace quendle {

// Sees in a transcript's tail that a tool call waiting for approval was
// answered in the agent's own terminal, so the hook can stop waiting.
namespace ClaudeTranscriptWatch {

// How far before the transcript's end (when the request was sent) the hook reads.
inline constexpr qint64 window = 524288;

// `bytes` start at file offset `base`; only results at or after `since` count.
bool answered(const QByteArray &bytes, qint64 base, qint64 since, const QString &tool, const QJsonObject &input);

} // namespace ClaudeTranscriptWatch

} // namespace quendle
