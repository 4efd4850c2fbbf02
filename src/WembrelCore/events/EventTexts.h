#pragma once

#include "WembrelCore/audio/AudioRecords.h"

#include <QString>

#include <optional>
#include <utility>

namespace quendle {

struct CommandFinished;

namespace DurationText {
// "45s", "3m 20s", "2h 5m".
QString shortText(qint64 seconds);
} // namespace DurationText

namespace CopyToastText {
// "Copied" and "42 chars"; no right side when redacted.
std::pair<QString, std::optional<QString>> ear(qint64 characters, bool redact);
// "Copied · 42 characters".
QString plain(qint64 characters, bool redact);
// "<type> copied" and the size of the copy.
std::pair<QString, std::optional<QString>> detected(const QString &typeTitle, qint64 bytes, bool redact);
} // namespace CopyToastText

namespace CommandToastText {
QString title(const CommandFinished &command);
QString detail(const CommandFinished &command);
} // namespace CommandToastText

namespace HeadphoneTransport {
bool isHeadphone(AudioDevice::Transport transport);
} // namespace HeadphoneTransport

} // namespace quendle
