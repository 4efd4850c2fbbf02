#include "WembrelCore/clipboard/ClipCopy.h"

#include "WembrelCore/foundation/PlatformWords.h"

namespace quendle {

namespace ClipboardCopy {

std::optional<ClipPayload::Any> payload(const ClipItem &clip, bool plain, bool original, const Loaders &load)
{
    switch (clip.kind) {
    case ClipKind::text: {
        const auto text = load.text(clip);
        if (!text)
            return std::nullopt;
        if (!plain && clip.richFile) {
            if (auto rich = load.rich(clip))
                return ClipPayload::Rich { *text, rich->first, rich->second };
        }
        return ClipPayload::Text { *text };
    }
    case ClipKind::url: {
        const auto link = original && clip.originalLink ? clip.originalLink : load.text(clip);
        if (!link)
            return std::nullopt;
        if (plain)
            return ClipPayload::Text { *link };
        return ClipPayload::Link { *link };
    }
    case ClipKind::color: {
        const auto text = load.text(clip);
        return text ? std::optional<ClipPayload::Any>(ClipPayload::Text { *text }) : std::nullopt;
    }
    case ClipKind::image: {
        const auto bytes = load.image(clip);
        return bytes ? std::optional<ClipPayload::Any>(ClipPayload::Png { *bytes }) : std::nullopt;
    }
    case ClipKind::files:
        if (!clip.fileURLs || clip.fileURLs->isEmpty())
            return std::nullopt;
        return ClipPayload::Files { *clip.fileURLs };
    }
    return std::nullopt;
}

std::optional<qint64> copy(const ClipItem &clip, bool plain, bool original, const Loaders &load, PasteboardWriting &to)
{
    const auto p = payload(clip, plain, original, load);
    if (!p)
        return std::nullopt;
    return to.write(*p);
}

void paste(const ClipItem &clip, const Loaders &load, PasteboardWriting &to, const std::function<void()> &post)
{
    std::optional<ClipPayload::Any> p;
    switch (clip.kind) {
    case ClipKind::url:
        if (const auto text = load.text(clip))
            p = ClipPayload::Link { *text };
        break;
    case ClipKind::image:
        if (const auto bytes = load.image(clip))
            p = ClipPayload::Png { *bytes };
        break;
    case ClipKind::files:
        if (clip.fileURLs && !clip.fileURLs->isEmpty())
            p = ClipPayload::Files { *clip.fileURLs };
        break;
    case ClipKind::text:
    case ClipKind::color:
        if (const auto text = load.text(clip))
            p = ClipPayload::Text { *text };
        break;
    }
    if (!p)
        return;
    to.write(*p);
    post();
}

} // namespace ClipboardCopy

bool ClipPasteFormat::isPlain(bool alwaysPlain, bool option)
{
    return alwaysPlain != option;
}

QList<std::pair<QString, QString>> ClipPasteFormat::footer(bool alwaysPlain)
{
    return {
        { PlatformWords::keys(QStringLiteral("↩")),
            alwaysPlain ? QStringLiteral("Paste as plain text") : QStringLiteral("Paste") },
        { PlatformWords::keys(QStringLiteral("⌥↩")),
            alwaysPlain ? QStringLiteral("Paste with formatting") : QStringLiteral("Paste as plain text") },
        { PlatformWords::keys(QStringLiteral("⌘C")), QStringLiteral("Copy only") },
    };
}

std::optional<double> clearAfterSeconds(ClipboardClearAfter after)
{
    switch (after) {
    case ClipboardClearAfter::never:
        return std::nullopt;
    case ClipboardClearAfter::oneMinute:
        return 60;
    case ClipboardClearAfter::fiveMinutes:
        return 300;
    case ClipboardClearAfter::fifteenMinutes:
        return 900;
    case ClipboardClearAfter::oneHour:
        return 3600;
    }
    return std::nullopt;
}

QString clearAfterTitle(ClipboardClearAfter after)
{
    switch (after) {
    case ClipboardClearAfter::never:
        return QStringLiteral("Never");
    case ClipboardClearAfter::oneMinute:
        return QStringLiteral("1 minute");
    case ClipboardClearAfter::fiveMinutes:
        return QStringLiteral("5 minutes");
    case ClipboardClearAfter::fifteenMinutes:
        return QStringLiteral("15 minutes");
    case ClipboardClearAfter::oneHour:
        return QStringLiteral("1 hour");
    }
    return {};
}

bool ClipboardAutoClear::shouldClear(std::optional<qint64> armed, qint64 now)
{
    return armed && *armed == now;
}

bool ClipboardAutoClear::shouldClear(Trigger trigger, const Settings &settings, std::optional<qint64> armed, qint64 now)
{
    bool enabled = false;
    switch (trigger) {
    case Trigger::timer:
        enabled = settings.after != ClipboardClearAfter::never;
        break;
    case Trigger::lock:
        enabled = settings.onLock;
        break;
    case Trigger::sleep:
        enabled = settings.onSleep;
        break;
    }
    return enabled && shouldClear(armed, now);
}

void ClipboardCurrent::set(const QUuid &id, qint64 changeCount)
{
    if (armedCount && *armedCount > changeCount)
        return;
    itemID = id;
    armedCount = changeCount;
}

void ClipboardCurrent::setUnlisted(qint64 changeCount)
{
    itemID.reset();
    armedCount = changeCount;
}

void ClipboardCurrent::clear()
{
    itemID.reset();
    armedCount.reset();
}

void ClipboardCurrent::removed(const QUuid &id)
{
    if (itemID == id)
        itemID.reset();
}

std::optional<QUuid> ClipboardCurrent::id(qint64 at) const
{
    return armedCount && *armedCount == at ? itemID : std::nullopt;
}

} // namespace quendle
