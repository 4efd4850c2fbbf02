#pragma once

#include "WembrelCore/clipboard/ClipItem.h"
#include "WembrelCore/clipboard/ClipboardClearAfter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

namespace quendle {

// What a copy back puts on the pasteboard.
namespace ClipPayload {
struct Files {
    QStringList paths;
    friend bool operator==(const Files &, const Files &) = default;
};
struct Png {
    QByteArray bytes;
    friend bool operator==(const Png &, const Png &) = default;
};
struct Text {
    QString text;
    friend bool operator==(const Text &, const Text &) = default;
};
// The string under both the plain-text and the link types.
struct Link {
    QString link;
    friend bool operator==(const Link &, const Link &) = default;
};
// The rich data under its type, then the plain text.
struct Rich {
    QString plain;
    QString type;
    QByteArray data;
    friend bool operator==(const Rich &, const Rich &) = default;
};
using Any = std::variant<Files, Png, Text, Link, Rich>;
} // namespace ClipPayload

// The one pasteboard writer: replaces the whole content with the payload and
// gives the change count after the write.
class PasteboardWriting {
public:
    virtual ~PasteboardWriting() = default;
    virtual qint64 write(const ClipPayload::Any &payload) = 0;
};

namespace ClipboardCopy {

struct Loaders {
    std::function<std::optional<QString>(const ClipItem &)> text;
    std::function<std::optional<QByteArray>(const ClipItem &)> image;
    std::function<std::optional<std::pair<QString, QByteArray>>(const ClipItem &)> rich;
};

// None when the clip's content cannot be loaded.
std::optional<ClipPayload::Any> payload(const ClipItem &clip, bool plain, bool original, const Loaders &load);
// The change count after the write; none (and nothing written) without a payload.
std::optional<qint64> copy(const ClipItem &clip, bool plain, bool original, const Loaders &load, PasteboardWriting &to);
// Writes the paste form (never rich, never the original link), then calls `post`.
void paste(const ClipItem &clip, const Loaders &load, PasteboardWriting &to, const std::function<void()> &post);

} // namespace ClipboardCopy

namespace ClipPasteFormat {
// Holding Alt turns the configured behaviour around.
bool isPlain(bool alwaysPlain, bool option);
// The three key hints of the palette's footer: key and label.
QList<std::pair<QString, QString>> footer(bool alwaysPlain);
} // namespace ClipPasteFormat

std::optional<double> clearAfterSeconds(ClipboardClearAfter after);
QString clearAfterTitle(ClipboardClearAfter after);

namespace ClipboardAutoClear {
struct Settings {
    ClipboardClearAfter after = ClipboardClearAfter::never;
    bool onLock = false;
    bool onSleep = false;
};
enum class Trigger { timer, lock, sleep };
bool shouldClear(std::optional<qint64> armed, qint64 now);
bool shouldClear(Trigger trigger, const Settings &settings, std::optional<qint64> armed, qint64 now);
} // namespace ClipboardAutoClear

} // namespace quendle
