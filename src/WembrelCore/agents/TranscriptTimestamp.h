#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

// The timestamp rule of every transcript reader: ISO 8601 in UTC, with or
// without a fraction of a second.
namespace quendle::TranscriptTimestamp {

std::optional<QDateTime> parse(const std::optional<QString> &text);
// The same from the raw UTF-8 bytes of the value, for the byte-level readers.
std::optional<QDateTime> parse(QByteArrayView bytes);

} // namespace quendle::TranscriptTimestamp
